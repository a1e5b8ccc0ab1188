#pragma once

#include <functional>

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// What every win of a kind pays.
struct WinEarnings {
  int coins = 0;
  int diamonds = 0;

  static WinEarnings Of(bool isDaily);
};

/// The row with the coins and diamonds of a win.
class LevelRewards : public Component {
 public:
  /// What follows the filling of the row. The row runs it, so hiding the row stops it.
  std::function<Routine()> OnLevelRewardCompleted;

  /// Diamonds are left out once there is nothing more to paint with them.
  void SetupReward(bool isDaily);

  /// Shows the coins multiplied by `value`.
  void UpdateWinEarningX3(int value, bool isDaily);

 private:
  void Build() override;

  Handle<Object> coin;
  Handle<Object> gem;
  Handle<Text> txtCoin;
  Handle<Text> txtGem;
};

}  // namespace pellora
