#include "ad_scenes/dialog_game_over_ads.h"

#include "foundation/kit/kit.h"

namespace pellora {
namespace {

// Of the button, above the bottom of the screen.
constexpr float kHiddenY = -80;
constexpr float kRestY = 178;

}  // namespace

void DialogGameOverAds::Build() {
  GameOverPanel::Build();
  // The button stands where the real dialog has this hint.
  bg->Find("peekHint")->anchoredPosition.y = -190;
  playOn = kit::Button(*bg, "playOn",
                       {.label = "Play On",
                        .icon = "icons/super_undo",
                        .at = {0, kRestY},
                        .size = {460, 128},
                        .anchor = anchor::kBottom});
}

void DialogGameOverAds::Show() {
  Appear();
  playOn->object().anchoredPosition.y = kHiddenY;
  rise_.Kill();
  rise_ = tween::AnchorMoveY(playOn, kRestY, kFadeSeconds);
}

}  // namespace pellora
