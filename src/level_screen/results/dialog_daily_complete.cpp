/*
 * Builds the daily puzzle's results and, once the reward row has faded in, brings in the trophy
 * group together with Home and the multiplier. There are no chests and there is no Next, so the
 * sequence ends there.
 */
#include "level_screen/results/dialog_daily_complete.h"

#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/button_scale.h"
#include "level_screen/rewards/reward_effects.h"

namespace pellora {
namespace {

constexpr float kHomeScale = 1.2f;

}  // namespace

void DialogDailyComplete::Build() {
  BuildBackdrop();

  dimming = object().AddChild("dimming", {.at = {0, 10}});
  kit::Halo(*dimming, "halo", {}, 620);
  kit::Picture(*dimming, "trophy", "results/daily_trophy", {.at = {0, 20}});
  kit::Sparkle(dimming->AddChild("sparkle"), {380, 380});
  kit::Ribbon(*dimming, "ribbon", "Daily Puzzle Solved!", {.at = {0, -200}, .size = {620, 120}});
  dimming->SetActive(false);

  BuildHeadline(object(), {0, 440}, {0, 285});
  BuildButtons({0, -390});
  btnHome->object().sizeDelta = {240, 92};
  btnHome->object().SetScale(kHomeScale);
  // Taken from the object just scaled, so the button's starting scale and its actual scale cannot
  // drift apart.
  btnHome->object().Get<ButtonScale>()->startScale = btnHome->object().scale;
}

Routine DialogDailyComplete::LevelRewardsCompleted() {
  co_await Seconds(DimmingDuration());
  reward_effects::FadeIn(dimming, DimmingDuration());
  ShowHomeAndMultiplier();
}

void DialogDailyComplete::OnDisable() {
  WinDialog::OnDisable();
  // The base class does not know the trophy group, so it is hidden here for the next showing.
  dimming->SetActive(false);
}

}  // namespace pellora
