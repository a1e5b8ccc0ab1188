#pragma once

#include "level_screen/results/win_dialog.h"

namespace pellora {

/// The result of a won daily puzzle. Showing it starts the presentation.
class DialogDailyComplete : public WinDialog {
 public:
  DialogDailyComplete() : WinDialog(/*isDaily=*/true) {}

 private:
  void Build() override;
  void OnDisable() override;

  float BackdropSeconds() const override { return 0.3f; }
  Routine LevelRewardsCompleted() override;

  /// The trophy, which fades in after the reward row.
  Handle<Object> dimming;
};

}  // namespace pellora
