/*
 * Builds the widgets of the user interface from a few shared pieces: `Picture` adds a child with
 * an image, `AddText` one with a text, and `MakeButton` makes an object pressable. The larger
 * widgets combine these and return the part a caller goes on to use. Some parts are found again by
 * name, so "face", "label", "amount" and "title" must stay the same in the builders and in
 * `SetTone`, `LabelOf`, `AmountOf` and `TitleOf`.
 */
#include "foundation/kit/kit.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/context.h"
#include "engine/text/localization.h"
#include "foundation/dialog/touch_helpers.h"
#include "foundation/widgets/btn_tab_collection.h"
#include "foundation/widgets/button_scale.h"
#include "foundation/widgets/progress_bar.h"

namespace pellora::kit {
namespace {

// The least width and height that `MakeButton` gives to the area that can be touched, however
// small the picture is.
constexpr float kSmallestTarget = 72;

/// How far above its centre the face of a button with a lip lies.
constexpr float kButtonLift = 7;
constexpr float kRoundLift = 4;

// Turns its object at a steady pace, one full turn in about 26 seconds (360 / 14). Scaling by the
// frame time keeps the pace the same at any frame rate.
class Spin : public Component {
 protected:
  void Update() override {
    constexpr float kDegreesPerSecond = 14;
    object().rotation -= kDegreesPerSecond * DeltaTime();
  }
};

// The tone's name in the palette is part of the sprite's name, so renaming a tone means renaming
// its pictures too.
std::string ToneSprite(std::string_view family, Tone tone) {
  return std::string(family) + palette::Of(tone).name;
}

// Fills in what the options leave out; a font size, width or height of zero or less counts as left
// out. With a usual size of 32 the box is 480 by 44.8, and a long text may shrink to 17.6 to fit
// into it.
Text& AddText(Object& parent, std::string name, const TextOptions& options, Font font,
              float usualSize, Color usualColor) {
  const float fontSize = options.fontSize > 0 ? options.fontSize : usualSize;
  const Vec2 size{options.size.x > 0 ? options.size.x : 480,
                  options.size.y > 0 ? options.size.y : fontSize * 1.4f};
  Text& text = parent.AddChild(std::move(name), {options.at, size, options.anchor}).Add<Text>();
  text.style.font = font;
  text.style.size = fontSize;
  text.style.align = options.align;
  text.style.wrap = font == Font::Body;
  text.style.shrinkToFit = true;
  text.style.minSize = fontSize * 0.55f;
  text.color = options.color.value_or(usualColor);
  // A tenth of the font size, but never thinner than 2.5: a text of size 24 gets 2.5 instead of
  // 2.4.
  if (options.outline) text.outline = {*options.outline, std::max(2.5f, fontSize * 0.1f)};
  text.SetText(Localize(options.text));
  return text;
}

/// Stretches a text over its parent.
Text& Filling(Text& text, Insets margins) {
  // Replaces the position and size that `AddText` chose, so only the font settings of the options
  // still count.
  text.object().Place(Stretched(margins));
  return text;
}

// Throws when the object or its text is missing, since asking for a part that was never built is a
// mistake in the calling code.
Text& TextNamed(const Object& under, const std::string& name) {
  const Object* const part = under.Find(name);
  Text* const text = part ? part->Get<Text>() : nullptr;
  if (!text) throw std::logic_error(under.name + " has no text named " + name);
  return *text;
}

// Expects `body` to have its picture and size already. `lift` moves the icon up from the centre
// onto the face, and `iconShare` is its part of the button's size: 0.7 of 100 gives an icon of 70.
engine::Button& IconButton(Object& body, const IconButtonOptions& options, float lift,
                           float iconShare) {
  const float side = options.size * iconShare;
  Picture(body, "icon", options.icon, {.at = {0, lift}, .size = {side, side}});
  return MakeButton(body);
}

// The extras come from a service that may be absent, in which case the button simply goes without
// them.
void AddExtras(Object& button) {
  if (const auto* extras = FindService<ButtonExtras>()) extras->add(button);
}

}  // namespace

Image& Picture(Object& parent, std::string name, std::string_view sprite,
               const Placement& placement) {
  Image& image = parent.AddChild(std::move(name), placement).Add<Image>();
  if (!sprite.empty()) image.sprite = LoadSprite(sprite);
  // A zero size asks for the sprite's own size only when the anchors meet in one point. Between
  // separate anchors, zero means filling the space exactly and has to be kept.
  if (placement.size == Vec2{} && placement.anchor.min == placement.anchor.max) {
    image.SetNativeSize();
  }
  // A sprite with a border is made to be stretched. Others, and images without a sprite, keep
  // their proportions.
  const bool sliced = image.sprite && image.sprite->border != Insets{};
  if (!sliced) image.fit = Image::Fit::PreserveAspect;
  return image;
}

Image& Background(Object& parent, std::string name, std::string_view sprite) {
  Image& image = Picture(parent, std::move(name), sprite, Stretched());
  // Has to follow `Picture`, which sets another fit for a sprite without a border.
  image.fit = Image::Fit::Cover;
  image.takesTouches = true;
  return image;
}

Object& Frieze(Object& parent, std::string name, std::string_view sprite, float depth) {
  constexpr int kCopiesEachSide = 2;
  Object& frieze = parent.AddChild(std::move(name), {.at = {0, -depth}, .anchor = anchor::kTop});
  // Lays five copies side by side, from two to the left of the centre to two to the right.
  for (int place = -kCopiesEachSide; place <= kCopiesEachSide; ++place) {
    Image& image = Picture(frieze, "piece", sprite);
    image.takesTouches = true;
    Object& piece = image.object();
    // A piece 400 wide sits at -800, -400, 0, 400 or 800. Half its own height lifts it above the
    // point that lies `depth` below the parent's top.
    piece.anchoredPosition = piece.Size() * Vec2{static_cast<float>(place), 0.5f};
    // Every other copy is mirrored, so neighbours meet at the same edge of the picture and it need
    // not match left to right.
    if (place % 2 != 0) piece.scale.x = -1;
    piece.skipWhenOutOfView = true;
  }
  return frieze;
}

Image& Backdrop(Object& root, Color color) {
  Image& image = root.Add<Image>(WhiteSprite(), color);
  image.takesTouches = true;
  return image;
}

// Covers the parent with a touch area but has no image, so it draws nothing.
Object& Shield(Object& parent) {
  Object& shield = parent.AddChild("shield", Stretched());
  shield.Add<TouchArea>();
  shield.Add<TouchNothing>();
  return shield;
}

Object& Halo(Object& parent, std::string name, Vec2 at, float diameter, Color color) {
  Object& halo = parent.AddChild(std::move(name), {.at = at, .size = {diameter, diameter}});
  Picture(halo, "glow", "fx/glow", Stretched()).color = color;
  Image& rays = Picture(halo, "rays", "fx/rays", Stretched());
  rays.color = color;
  // Set as the object's opacity, not in the colour, so a fade that overwrites the colour's alpha
  // leaves the rays fainter than the glow.
  rays.object().opacity = 0.7f;
  rays.object().Add<Spin>();
  return halo;
}

Text& Title(Object& parent, std::string name, const TextOptions& options) {
  TextOptions outlined = options;
  outlined.outline = options.outline.value_or(palette::kNavy);
  Text& text = AddText(parent, std::move(name), outlined, Font::Title, 48, kWhite);
  // Reads the size back from the text, because the one in the options may be left out. At size 48
  // the shadow lies 2.4 below the letters, in the outline's colour.
  text.shadow = {*outlined.outline, {0, -text.style.size * 0.05f}};
  return text;
}

Text& Caption(Object& parent, std::string name, const TextOptions& options) {
  return AddText(parent, std::move(name), options, Font::Title, 32, palette::kInk);
}

Text& Body(Object& parent, std::string name, const TextOptions& options) {
  return AddText(parent, std::move(name), options, Font::Body, 32, palette::kInk);
}

engine::Button& Button(Object& parent, std::string name, const ButtonOptions& options) {
  Object& body = Picture(parent, std::move(name), ToneSprite("ui/button_", options.tone),
                         {options.at, options.size, options.anchor})
                     .object();
  // The face is 48 narrower than the body and raised above its lip. Label, icon and amount are
  // added to it in that order. For a height of 100 the texts have size 42 and the icon a side of
  // 54.
  Object& face = Row(body, "face", {{0, kButtonLift}, {-48, options.size.y}, anchor::kAcross});
  const auto addText = [&](const char* part, const std::string& text) {
    const float fontSize = options.size.y * 0.42f;
    Title(face, part,
          {.text = text, .fontSize = fontSize, .outline = palette::Of(options.tone).lip});
  };
  if (!options.label.empty()) addText("label", options.label);
  if (!options.icon.empty()) {
    Picture(face, "icon", options.icon, {.size = Vec2{1, 1} * (options.size.y * 0.54f)});
  }
  // An amount that is set but empty still gets its text, so `AmountOf` can fill it later. An empty
  // label gets none, and `LabelOf` would then throw.
  if (options.amount) addText("amount", *options.amount);
  return MakeButton(body);
}

Text& LabelOf(ObjectRef button) { return TextNamed(*button, "label"); }

Text& AmountOf(ObjectRef button) { return TextNamed(*button, "amount"); }

// Only for buttons made by `Button`: it relies on an image on the object and a child named "face",
// neither of which it checks for.
void SetTone(ObjectRef button, Tone tone) {
  button->Get<Image>()->sprite = LoadSprite(ToneSprite("ui/button_", tone));
  for (Text* text : button->Find("face")->GetAllInChildren<Text>()) {
    // Takes over the alpha of the text, so changing the tone of a half-faded button does not bring
    // its outlines back at full strength.
    const Color lip = palette::Of(tone).lip.WithAlpha(text->color.a);
    if (text->outline) text->outline->color = lip;
    if (text->shadow) text->shadow->color = lip;
  }
}

engine::Button& RoundButton(Object& parent, std::string name, const IconButtonOptions& options) {
  // Slightly taller than wide, to leave room for the lip: a size of 84 gives 84 by 88.
  Image& body = Picture(parent, std::move(name), ToneSprite("ui/round_", options.tone),
                        {options.at, Vec2{1, 88.0f / 84} * options.size, options.anchor});
  return IconButton(body.object(), options, kRoundLift, 0.6f);
}

engine::Button& SquareButton(Object& parent, std::string name, const IconButtonOptions& options) {
  Image& body = Picture(parent, std::move(name), ToneSprite("ui/button_", options.tone),
                        {options.at, {options.size, options.size + 8}, options.anchor});
  return IconButton(body.object(), options, kButtonLift, 0.7f);
}

// The object must have its size and resting scale by now, as both are read here once. A button of
// 40 by 100 gets 16 more on the left and right, (72 - 40) / 2, and nothing above or below.
engine::Button& MakeButton(Object& object) {
  const Vec2 size = object.Size();
  object.Add<TouchArea>(Vec2{std::max(0.0f, (kSmallestTarget - size.x) / 2),
                             std::max(0.0f, (kSmallestTarget - size.y) / 2)});
  // Buttons often grow in, and may be pressed before they have their full size.
  object.Add<ButtonScale>().startScale = object.scale;
  AddExtras(object);
  return object.Add<engine::Button>();
}

BtnTabCollection& Tab(Object& parent, std::string name, const std::string& label,
                      const Placement& placement) {
  Image& image = Picture(parent, std::move(name), "ui/tab_off", placement);
  image.takesTouches = true;
  Filling(Title(image.object(), "label", {.text = label, .fontSize = 32}), {14, 0, 14, 8});
  // A tab does not go through `MakeButton`, so the extras have to be added here.
  AddExtras(image.object());

  auto& tab = image.object().Add<BtnTabCollection>();
  tab.image = image;
  tab.Selected = LoadSprite("ui/tab_on");
  // Taken from the image, which already shows the unselected picture.
  tab.UnSelected = image.sprite;
  return tab;
}

Text& Tag(Object& parent, std::string name, const std::string& text, const Placement& placement) {
  Object& tag = Picture(parent, std::move(name), "ui/tag", placement).object();
  return Filling(Caption(tag, "text", {.text = text, .fontSize = 24}), {8, 0, 8, 3});
}

Text& Counter(Object& parent, std::string name, std::string_view icon, const Placement& placement) {
  Object& pill = Picture(parent, std::move(name), "ui/pill", placement).object();
  // The icon reaches about 46 units into the pill, 12 plus half of 68, and the text's margin of 50
  // keeps clear of it.
  Picture(pill, "icon", icon, {.at = {12, 0}, .size = {68, 68}, .anchor = anchor::kLeft});
  return Filling(Caption(pill, "text", {.color = kWhite}), {50, 0, 14, 0});
}

Text& Badge(Object& parent, std::string name, const std::string& text, Vec2 at, Anchors anchor) {
  Object& disc = Picture(parent, std::move(name), "ui/badge", {at, {52, 52}, anchor}).object();
  return Filling(Caption(disc, "text", {.text = text, .fontSize = 28, .color = kWhite}),
                 {7, 0, 7, 2});
}

ProgressBar& Bar(Object& parent, std::string name, const Placement& placement, Tone tone) {
  Object& track = Picture(parent, std::move(name), "ui/bar_track", placement).object();
  auto& bar = track.Add<ProgressBar>();
  bar.progress = Picture(track, "progress", ToneSprite("ui/bar_fill_", tone), Stretched());
  // The negative margins let the text stand out 4 units above and below a thin track.
  bar.txtProgress = Filling(Title(track, "txtProgress", {.fontSize = 26, .outline = palette::kInk}),
                            {8, -4, 8, -4});
  return bar;
}

Text& Ribbon(Object& parent, std::string name, const std::string& title,
             const Placement& placement) {
  Object& ribbon = Picture(parent, std::move(name), "ui/ribbon", placement).object();
  return Filling(
      Title(ribbon, "text", {.text = title, .fontSize = 54, .outline = palette::kWarn.lip}),
      {64, 0, 64, 22});
}

DialogParts Dialog(Object& root, const DialogOptions& options) {
  Image& paper = Picture(root, "content", "ui/panel", {.size = options.size});
  paper.takesTouches = true;
  Object& panel = paper.object();
  panel.Add<TouchNothing>();

  // The plate is 170 narrower than the panel, up to a limit of 480: a panel of 600 gets 430, one
  // of 800 gets 480.
  const Vec2 plateSize{std::min(options.size.x - 170, 480.0f), 108};
  Image& plate =
      Picture(panel, "titlePlate", "ui/title_plate", {{0, -10}, plateSize, anchor::kTop});
  plate.takesTouches = true;
  Filling(Title(plate.object(), "title",
                {.text = options.title, .fontSize = 50, .outline = palette::kReward.lip}),
          {24, 0, 24, 10});

  // The second part is null for a dialog that cannot be closed, so callers must check it before
  // use.
  if (!options.closable) return {panel, nullptr};
  return {panel, &RoundButton(panel, "btnClose",
                              {.icon = "icons/close",
                               .tone = Tone::Warn,
                               .at = {-24, -22},
                               .size = 80,
                               .anchor = anchor::kTopRight})};
}

Text& TitleOf(Object& panel) { return TextNamed(panel, "title"); }

}  // namespace pellora::kit
