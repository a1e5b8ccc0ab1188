/*
 * Switches a lost level's panel between two reasons and animates its entry. Build lays out the
 * card, the hint and the banner, and records where the banner rests. Appear needs that resting
 * height, so Build has to run first. The fades started by Appear and by a finger share one tween,
 * fade_, so a press during the entry takes over from it.
 */
#include "level_screen/loss/game_over_panel.h"

#include "engine/text/localization.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

constexpr float kDropSeconds = 0.6f;

/// Darker than behind other dialogs, since the buttons stand straight on it.
constexpr Color kBackdrop = palette::kDim.WithAlpha(0.82f);

}  // namespace

void GameOverPanel::Build() {
  kit::Backdrop(object(), kBackdrop);
  bg = object().AddChild("bg", Stretched());

  Object& card = kit::Picture(*bg, "card", "ui/panel", {{0, 130}, {600, 500}}).object();
  picture = kit::Picture(card, "picture", "loss/out_of_space", {.at = {0, 42}});
  offer =
      kit::Body(card, "offer",
                {.text = "Take tiles back and keep going!", .at = {0, -156}, .size = {510, 60}});

  Object& peekHint = kit::Row(*bg, "peekHint", {{0, -490}, {560, 56}}, 14);
  kit::Picture(peekHint, "icon", "icons/eye", {.size = {56, 56}});
  kit::Title(peekHint, "text", {.text = "Hold to see the board", .fontSize = 30});

  reason = kit::Ribbon(*bg, "outOf", "Out Of Space!", {{0, 380}, {680, 136}});
  outOf = reason->object().Parent();
  // Read before Appear first moves the banner, as this is the height that the drop returns to.
  outOfY = outOf->LocalPosition().y;
}

void GameOverPanel::SetReason(GameOverType type) {
  const bool outOfTime = type == GameOverType::OutOfTime;
  reason->SetText(Localize(outOfTime ? "Out Of Time!" : "Out Of Space!"));
  picture->sprite = LoadSprite(outOfTime ? "loss/out_of_time" : "loss/out_of_space");
}

void GameOverPanel::Appear() {
  SetActive(true);
  object().opacity = 0;
  FadeTo(1);

  // Half of both heights puts the banner just above the upper edge: 1920 and 136 give 1028.
  outOf->SetLocalPosition({0, (bg->Size().y + outOf->Size().y) / 2});
  // A drop still running from an earlier showing would fight the new one over the same height.
  drop_.Kill();
  drop_ = tween::LocalMoveY(outOf, outOfY, kDropSeconds).SetEase(Ease::OutBack);
}

void GameOverPanel::FadeTo(float opacity) {
  fade_.Kill();
  fade_ = tween::Opacity(*this, opacity, kFadeSeconds);
}

}  // namespace pellora
