/*
 * Shows one item and moves it between colours, keeping the committed colour (currentLevel) apart
 * from the one on screen (shownLevel_). ShowPreview and ClearPreview move only the shown colour;
 * OnPaint and Paint set the committed one first and then fade to it. Every fade goes through
 * FadeTo, which reads the configuration and the item, so SetBuildingItem has to come first. The
 * owner follows along through the events.
 */
#include "home/decoration/building_item_control.h"

#include "foundation/extensions/image_crossfade.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/button_scale.h"
#include "home/decoration/building_art.h"
#include "home/decoration/image_transparent_click_handler.h"
#include "state/config/remote_config_manager.h"

namespace pellora {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kPulseStepSeconds = 0.1f;

float PaintFadeTime() { return RemoteConfigManager::Instance().AnimationTimeModel.paintFadeTime; }

}  // namespace

BuildingItemControl& BuildingItemControl::AddTo(Object& picture, const Template& source,
                                                const BuildingConfig& config,
                                                const BuildingItem& item, int colour,
                                                bool isBackground) {
  Object& view = picture.Instantiate(item.sprite, source);
  auto& control = *view.Get<BuildingItemControl>();
  control.SetBuildingItem(config, &item, colour, isBackground);
  control.content->sprite = building_art::ItemSprite(config, item, colour);
  control.content->SetNativeSize();
  control.content->SetEnabled(static_cast<bool>(control.content->sprite));
  view.SetLocalPosition({item.position.x, item.position.y});
  view.opacity = 0;
  tween::Opacity(view, 1, kFadeInSeconds);
  return control;
}

std::string BuildingItemControl::GetItemPath(const BuildingConfig& config, const BuildingItem& item,
                                             int level) {
  return building_art::ItemPath(config, item, level);
}

void BuildingItemControl::Build() {
  content = object().Add<Image>();
  content->takesTouches = true;
  // Finds the image and this control on its own object when it awakes, so it has to sit beside
  // them. It calls OnBtnUpgradeClick, which makes a tap on the picture raise the same event as the
  // button.
  object().Add<ImageTransparentClickHandler>();

  // Not a button of the kit, which would sound a second time.
  Object& pin = object().AddChild("btnUpgrade", {.size = {76, 80}});
  pin.Add<TouchArea>();
  pin.Add<ButtonScale>();
  btnUpgrade = pin.Add<Button>();
  kit::Picture(pin, "pin", "decor/pin");
  price_ = kit::Caption(pin, "price",
                        {.at = {11, -25}, .size = {28, 26}, .fontSize = 22, .color = kWhite});
}

void BuildingItemControl::Awake() {
  if (btnUpgrade) btnUpgrade->onClick.Subscribe(*this, [this] { OnBtnUpgradeClick(); });
}

void BuildingItemControl::SetBuildingItem(const BuildingConfig& config, const BuildingItem* item,
                                          int idx, bool isBackground) {
  // Only the addresses are kept, so the configuration and the item must outlive this control.
  buildingConfig = &config;
  buildingItem = item;
  currentLevel = shownLevel_ = idx;
  Object& button = btnUpgrade->object();
  if (item) {
    button.SetLocalPosition({item->btnUpgradePos.x, item->btnUpgradePos.y});
    price_->SetText(std::to_string(item->lotus_per_upgrade));
  }
  if (isBackground) button.SetActive(false);
  // Opacity is used because TaviqPage switches the buttons with SetActive, which would bring a
  // deactivated one back into view.
  if (currentLevel != 0) button.opacity = 0;
}

void BuildingItemControl::ShowPreview(int selectedIndex, bool /*showMask*/) {
  onPreviewing.Raise(true);
  previewLevel = selectedIndex;
  // Previewing the colour already on show only pulses. No completion is passed, so a preview does
  // not raise onPainted.
  if (shownLevel_ != previewLevel) FadeTo(previewLevel, PaintFadeTime());
  Pulse();
}

void BuildingItemControl::ClearPreview() {
  onPreviewing.Raise(false);
  // With currentLevel 0 and colour 2 on show it fades back to 0. An item that was not previewed
  // starts no fade, which lets DialogPaint::Cancel call this on the whole list.
  if (shownLevel_ != currentLevel) FadeTo(currentLevel, PaintFadeTime());
}

void BuildingItemControl::OnPaint(int selectedIndex) {
  isPainting = true;
  currentLevel = selectedIndex;
  onCommitted.Raise();
  const auto finish = [this] {
    btnUpgrade->object().opacity = 0;
    onPreviewing.Raise(false);
    FinishPaint();
  };
  // Without a fade to wait for, finish runs here, so a colour that has no sprite does not leave
  // isPainting set. After a preview of 2, OnPaint(2) finds shownLevel_ at 2 and takes this short
  // way.
  if (shownLevel_ == currentLevel || !FadeTo(currentLevel, PaintFadeTime(), finish)) finish();
}

void BuildingItemControl::Paint(int colorIndex, float fadeTime) {
  currentLevel = colorIndex;
  isPainting = true;
  FadeTo(colorIndex, fadeTime, [this] { FinishPaint(); });
  Pulse();
}

bool BuildingItemControl::FadeTo(int colour, float seconds, Action done) {
  const Sprite sprite = building_art::ItemSprite(*buildingConfig, *buildingItem, colour);
  // Tested before anything changes, so a false return leaves the picture and shownLevel_ as they
  // were.
  if (!sprite) return false;
  shownLevel_ = colour;
  // The colour that it was loaded in may have had no sprite.
  content->SetEnabled(true);
  object().SetSize(sprite->size);
  ImageDOCrossfade::DOCrossfadeImage(*content, sprite, seconds, std::move(done));
  return true;
}

void BuildingItemControl::Pulse() {
  // Ends the pulse of an earlier tap, so that two sequences do not drive the scale at once. The
  // three steps take 0.3 seconds and end at scale 1.
  pulse_.Kill();
  pulse_ = Sequence(*this);
  for (const float scale : {1.1f, 0.95f, 1.0f}) {
    pulse_.Append(tween::Scale(*this, scale, kPulseStepSeconds));
  }
}

void BuildingItemControl::FinishPaint() {
  // Cleared before the event, so that a listener asking TaviqPage::IsDone finds this item
  // finished.
  isPainting = false;
  onPainted.Raise();
}

}  // namespace pellora
