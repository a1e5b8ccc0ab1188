#include "level_screen/rewards/journey_reward.h"

#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

// A theme and five tiles share one arc, so they are drawn smaller than their sprites, and the tall
// card hangs below the arc, clear of its neighbour.
constexpr float kThemeScale = 0.85f;
constexpr Vec2 kThemeOffset{0, -90};
constexpr float kTileScale = 0.68f;
constexpr Vec2 kFaceOffset{0, 5};

}  // namespace

void JourneyReward::Build() {
  picture_ = object().AddChild("picture");
  glow_ = kit::Picture(*picture_, "glow", "fx/glow");
  glow_->color = palette::kReward.light;
  bg = kit::Picture(*picture_, "bg", "Tiles/body");
  content = kit::Picture(*picture_, "content", "");
  kit::Sparkle(picture_->AddChild("sparkle"), {110, 130});
}

void JourneyReward::SetJourneyReward(const RewardInfo& journeyRewardInfo) {
  const bool isTheme = journeyRewardInfo.themeId != 0;
  bg->SetEnabled(!isTheme);
  content->sprite = isTheme ? ResourceExtension::GetTheme(journeyRewardInfo.themeId)
                            : ResourceExtension::GetTile(journeyRewardInfo.tileId);
  content->SetNativeSize();
  content->object().anchoredPosition = isTheme ? Vec2{} : kFaceOffset;
  glow_->object().sizeDelta = Vec2{1, 1} * (isTheme ? 620 : 250);
  picture_->anchoredPosition = isTheme ? kThemeOffset : Vec2{};
  picture_->SetScale(isTheme ? kThemeScale : kTileScale);
}

}  // namespace pellora
