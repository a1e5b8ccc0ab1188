/*
 * Makes a side button that opens the frog event panel and rewrites its tag every frame from the
 * time left in GameController, keeping no timer of its own.
 */
#include "home/frog/btn_frog.h"

#include "foundation/kit/side_button.h"
#include "home/gui_manager.h"
#include "level_screen/count_down_clock.h"
#include "state/controller/game_controller.h"

namespace pellora {

void BtnFrog::Build() {
  const kit::SideButtonParts parts = kit::MakeSideButton(object(), "icons/frog");
  clock = parts.tag;
  parts.button.onClick.Subscribe(*this, [] { GUIManager::Instance->ShowFrogEventPanel(); });
}

void BtnFrog::Update() {
  clock->SetText(CountDownClock::FormatRemaining(GameController::Instance->frogEventRemaining));
}

}  // namespace pellora
