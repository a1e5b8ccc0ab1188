#pragma once

#include <vector>

#include "engine/rig/rig.h"
#include "engine/ui/text.h"
#include "state/models/reward_info.h"

namespace pellora {

class ProgressBar;

/// The bar of daily wins, with a chest at each count that is rewarded.
class DailySteps : public Component {
 public:
  /// Grants, saves and returns the rewards of the step that the wins have just reached, if any.
  /// The last step starts the count over.
  static std::vector<RewardInfo> GrantReachedStep();

  /// Moves the bar to the player's wins.
  void ShowWins(bool animate);

  /// Opens the chests that the wins have reached, and closes the others.
  void ShowChests();

 private:
  static constexpr int kBarLength = 30;

  void Build() override;

  /// Adds a chest and its caption at `share` of the way along the bar.
  void AddMark(float share);
  void PlaceMarks(const std::vector<int>& counts);

  Handle<ProgressBar> progressBar;
  std::vector<Handle<Rig>> Gifts;
  std::vector<Handle<Text>> TextWins;

  /// The wins that each of `Gifts` stands for.
  std::vector<int> counts_;
};

}  // namespace pellora
