/*
 * Builds the form's screen from back to front: the bare ground, the scenery, the picture, a touch
 * area over the whole screen, and the form last. The handles filled here are those that the click
 * handlers in the other half of the class use.
 */
#include "ad_scenes/ads_scale_up.h"
#include "ad_scenes/paint_controller.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

// Given to each field as its character limit.
constexpr int kFieldLetters = 8;

/// Shows wherever an item has yet to grow in, such as the sea behind the beach.
constexpr Color kBareGround = Color::Hex(0xF8E2B4);

// The icon, label and input share `y`. Rows are 100 apart and an input is 80 high, which leaves 20
// between two of them.
InputField& AddField(Object& panel, std::string name, const std::string& label,
                     std::string_view icon, const std::string& example, float y) {
  kit::Picture(panel, "icon", icon, {{-222, y}, {64, 64}});
  kit::Caption(
      panel, "label",
      {.text = label, .at = {-72, y}, .size = {200, 50}, .fontSize = 38, .align = Align::Left});
  auto& field = kit::Picture(panel, std::move(name), "ui/input", {{148, y}, {216, 80}})
                    .object()
                    .Add<InputField>();
  field.characterLimit = kFieldLetters;
  field.placeholder->SetText(example);
  return field;
}

}  // namespace

void AdsScaleUp::BuildContent() {
  Object& root = object();
  kit::Backdrop(root, kBareGround);
  scenery_ = kit::Background(root, "scenery", "Bg/bg_0").object();
  paintController = root.AddChild("paintController").Add<PaintController>();

  // It lies over the picture but under the form, so a tap reaches it once the form is hidden.
  Object& cover = root.AddChild("btnShowForm", Stretched());
  cover.Add<TouchArea>();
  btnShowForm_ = cover.Add<Button>();

  form_ = kit::Dialog(root, {.title = "Scale Up", .size = {620, 760}, .closable = false}).panel;
  form_->name = "form";
  map = AddField(*form_, "map", "Map", "icons/gallery", "0-4", 230);
  option = AddField(*form_, "option", "Option", "icons/palette", "1-3", 130);
  // The examples for the delay and the growth match the defaults that the start handler fills in;
  // the map and the option have no default and must be typed.
  delay = AddField(*form_, "delay", "Delay", "icons/clock", "0.5", 30);
  scaleUp = AddField(*form_, "scaleUp", "Scale Up", "icons/star", "0.2", -70);
  err = kit::Caption(*form_, "err", {.at = {0, -156}, .color = palette::kWarn.main});
  err->SetActive(false);
  btnStart = kit::Button(*form_, "btnStart", {.label = "Start", .at = {0, -256}});
}

}  // namespace pellora
