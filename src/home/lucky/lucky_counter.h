#pragma once

#include "level_screen/count_down_clock.h"
#include "state/controller/game_controller.h"

namespace pellora {

/// Writes the time that is left of the lucky chain's window into the text of its object.
class LuckyCounter : public Component {
 private:
  void Awake() override { clock = object().Get<Text>(); }

  void Update() override {
    const auto& game = GameController::Instance;
    clock->SetText(CountDownClock::FormatRemaining(game ? game->GetLuckyRemaining() : 0));
  }

  Handle<Text> clock;
};

}  // namespace pellora
