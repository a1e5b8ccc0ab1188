#pragma once

#include "engine/ui/button.h"
#include "level_screen/loss/game_over_panel.h"

namespace pellora {

/// The game-over dialog's looks with one free button, which its screen answers. It takes no life.
class DialogGameOverAds : public GameOverPanel {
 public:
  Handle<Button> playOn;

  void Show();
  void Hide() { SetActive(false); }

 private:
  void Build() override;

  Tween rise_;
};

}  // namespace pellora
