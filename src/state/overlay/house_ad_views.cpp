/*
 * Draws the game's own adverts: a full-screen card with a countdown, and a banner strip. Both take
 * their icon and texts from one table, picked by campaign number. The card makes its widgets in
 * `Build`, then `Update` adds up frame time until the ad's seconds are spent. Running out and the
 * close button both lead to `End`, which removes the card and tells `OnEnded` which of the two it
 * was. The banner is laid out once and keeps no state here.
 */
#include "state/overlay/house_ad_views.h"

#include <cmath>

#include "engine/text/localization.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/progress_bar.h"
#include "state/ads/ads_manager.h"

namespace pellora {
namespace {

struct Campaign {
  const char* icon;
  const char* backdrop;
  const char* headline;
  const char* pitch;
};

constexpr Campaign kCampaigns[] = {
    {"icons/calendar", "Bg/bg_1", "Daily Puzzles", "A fresh board every day of the month!"},
    {"icons/palette", "Bg/bg_2", "Paint Your World", "Turn diamonds into colourful rooms!"},
    {"icons/frog", "Bg/bg_0", "The Frog Race", "Beat your rivals and hop to the treasure!"},
    {"icons/trophy", "Bg/bg_3", "Top the Week", "The longest win streaks earn a prize!"},
    {"icons/piggy", "Bg/bg_4", "Fill the Piggy", "Every win drops more coins in the bank!"},
};

constexpr float kStandardBannerWidth = 640;
constexpr float kIconSwell = 1.08f;
constexpr float kIconSwellSeconds = 0.7f;

// The remainder wraps every number onto a row: with five rows, 7 gives row 2, "The Frog Race". A
// negative number becomes a huge unsigned one first, so it stays in range as well.
const Campaign& CampaignAt(int number) {
  return kCampaigns[static_cast<std::size_t>(number) % std::size(kCampaigns)];
}

}  // namespace

void HouseAdCard::Build() {
  const Campaign& campaign = CampaignAt(card_.campaign);
  Object& root = object();
  kit::Background(root, "backdrop", campaign.backdrop);
  kit::Tag(root, "adMark", "Ad", {.at = {70, -66}, .size = {80, 44}, .anchor = anchor::kTopLeft});
  kit::RoundButton(
      root, "btnCloseAd",
      {.icon = "icons/close", .tone = Tone::Warn, .at = {-70, -70}, .anchor = anchor::kTopRight})
      .onClick.Subscribe(*this, [this] { End(false); });
  kit::Picture(root, "logo", "logo/pellora", {.at = {0, 410}, .size = {440, 220}});

  Object& panel =
      kit::Picture(root, "panel", "ui/panel", {.at = {0, -50}, .size = {600, 560}}).object();
  kit::Halo(panel, "halo", {0, 30}, 380);
  Image& icon = kit::Picture(panel, "icon", campaign.icon, {.at = {0, 30}, .size = {190, 190}});
  tween::Scale(icon, kIconSwell, kIconSwellSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopType::Yoyo);
  kit::Ribbon(panel, "headline", campaign.headline, {.at = {0, 255}, .size = {660, 120}});
  kit::Body(panel, "pitch",
            {.text = campaign.pitch, .at = {0, -160}, .size = {480, 110}, .fontSize = 38});

  countdown_ = kit::Title(root, "countdown", {.at = {0, -410}, .fontSize = 40});
  ProgressBar& bar = kit::Bar(root, "timeBar", {.at = {0, -475}, .size = {480, 36}},
                              card_.rewarded ? Tone::Go : Tone::Neutral);
  bar.SetEnabled(false);  // It counts time here, and shows no amounts.
  progress_ = bar.progress;
  // Sets the bar and the text at once, so that they are right before the first `Update`.
  ShowTime();
}

void HouseAdCard::Update() {
  elapsed_ += DeltaTime();
  // Returns before `ShowTime`, so the bar is not drawn past full and the count does not reach 0.
  if (elapsed_ >= card_.seconds) return End(true);
  ShowTime();
}

void HouseAdCard::ShowTime() {
  progress_->fillAmount = elapsed_ / card_.seconds;
  // Rounds up, so the last second reads 1: of 5 seconds with 4.2 gone, 0.8 is left and shows as 1.
  const int left = static_cast<int>(std::ceil(card_.seconds - elapsed_));
  countdown_->SetText(Localize(card_.rewarded ? "Reward in" : "Closes in") + " " +
                      std::to_string(left));
}

void HouseAdCard::End(bool ranOut) {
  object().Destroy();
  OnEnded.Raise(ranOut);
}

void BuildHouseBanner(Object& root, int campaignNumber, BannerSize size, AdPosition position) {
  const Campaign& campaign = CampaignAt(campaignNumber);
  // The height of the edge as a fraction of the screen. Anchor and pivot share it, so the strip
  // lies just inside the edge whichever one it is.
  const float edge = position == AdPosition::Top ? 1 : 0;
  const bool spans = size == BannerSize::Adaptive;
  // An adaptive strip is anchored to both sides, and its width of 0 adds nothing to the span
  // between them. A standard one is anchored to the middle and needs its own 640.
  root.Place({.size = {spans ? 0 : kStandardBannerWidth, AdsManager::kBannerHeight},
              .anchor = {{spans ? 0 : 0.5f, edge}, {spans ? 1 : 0.5f, edge}},
              .pivot = {0.5f, edge}});
  kit::Picture(root, "strip", "ui/card", Stretched()).takesTouches = true;
  kit::Picture(root, "icon", campaign.icon, {.at = {-255, 3}, .size = {60, 60}});
  kit::Caption(root, "headline",
               {.text = campaign.headline,
                .at = {5, 19},
                .size = {430, 34},
                .fontSize = 28,
                .align = Align::Left});
  kit::Body(root, "pitch",
            {.text = campaign.pitch,
             .at = {5, -12},
             .size = {430, 30},
             .fontSize = 22,
             .align = Align::Left});
  kit::Tag(root, "adMark", "Ad", {.at = {265, 3}, .size = {72, 40}});
}

}  // namespace pellora
