#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// A place on a board: a medal for the first three, else the number.
class LeaderboardRank final : public Component {
 public:
  static bool IsOnPodium(int rank) { return rank >= 1 && rank <= 3; }

  void SetupRankAndMedal(int rank);

 private:
  void Build() override;

  Handle<Image> medal;
  Handle<Text> rankNo;
};

}  // namespace pellora
