#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/kit/palette.h"

namespace pellora {
class BtnTabCollection;
class ProgressBar;
}  // namespace pellora

/// The game's look, as functions that each add one named object to `parent` and return what the
/// caller will want to keep. Texts given here are English, and are shown localized. Sprites are
/// named by their resource paths.
namespace pellora::kit {

// Pictures

/// A sprite. With no size given it has its own; a plain sprite keeps its shape within the size, and
/// a nine-slice stretches. An empty `sprite` leaves it to be set later.
Image& Picture(Object& parent, std::string name, std::string_view sprite,
               const Placement& placement = {});

/// A picture that covers the whole of `parent` and takes the touches that nothing else does.
Image& Background(Object& parent, std::string name, std::string_view sprite);

/// Hangs a sprite along the top of `parent`, down to `depth`, with mirrored copies side by side for
/// a screen that is wider than the sprite. It takes touches.
Object& Frieze(Object& parent, std::string name, std::string_view sprite, float depth);

/// Dims the screen behind `root` and takes all touches, by an image on `root` itself.
Image& Backdrop(Object& root, Color color = palette::kDim);

/// Covers `parent` invisibly, so that no touch reaches what was there before it.
Object& Shield(Object& parent);

/// Slowly turning rays over a soft glow: goes behind something precious.
Object& Halo(Object& parent, std::string name, Vec2 at, float diameter,
             Color color = palette::kReward.light);

// Texts

struct TextOptions {
  std::string text;
  Vec2 at;
  Vec2 size;  ///< The box that the letters shrink to fit. Left out: 480 wide, and one line high.
  float fontSize = 0;
  std::optional<Color> color;
  std::optional<Color> outline;
  Align align = Align::Center;
  Anchors anchor = anchor::kCentre;
};

/// Chunky white letters with a dark outline, on one line. 48 high unless given.
Text& Title(Object& parent, std::string name, const TextOptions& options);

/// Chunky ink letters for paper, on one line. 32 high unless given.
Text& Caption(Object& parent, std::string name, const TextOptions& options);

/// Running ink text that wraps. 32 high unless given.
Text& Body(Object& parent, std::string name, const TextOptions& options);

/// Lines up the active children of the returned object around its centre, texts at their natural
/// width, and shrinks the line when it is wider than `placement`.
Object& Row(Object& parent, std::string name, const Placement& placement, float spacing = 10);

// Buttons

struct ButtonOptions {
  std::string label;
  std::string icon;                   ///< Follows the label.
  std::optional<std::string> amount;  ///< Follows the icon: a price or a count.
  Tone tone = Tone::Go;
  Vec2 at;
  Vec2 size{380, 108};
  Anchors anchor = anchor::kCentre;
};

/// A glossy button. Its parts are named "label", "icon" and "amount", in a row named "face".
engine::Button& Button(Object& parent, std::string name, const ButtonOptions& options);

Text& LabelOf(ObjectRef button);
Text& AmountOf(ObjectRef button);

/// Recolours a button that `Button` made.
void SetTone(ObjectRef button, Tone tone);

struct IconButtonOptions {
  std::string icon;
  Tone tone = Tone::Neutral;
  Vec2 at;
  float size = 84;
  Anchors anchor = anchor::kCentre;
};

/// Buttons that show only an icon, named "icon".
engine::Button& RoundButton(Object& parent, std::string name, const IconButtonOptions& options);
engine::Button& SquareButton(Object& parent, std::string name, const IconButtonOptions& options);

/// Makes a button of any object: it takes touches in its rectangle, or in one large enough for a
/// finger, swells when pressed and sounds.
engine::Button& MakeButton(Object& object);

/// What the layers above add to every button of the kit, such as its sound. One per application.
struct ButtonExtras {
  Template add;
};

/// A tab, not selected.
BtnTabCollection& Tab(Object& parent, std::string name, const std::string& label,
                      const Placement& placement);

// Small displays

/// A small cream label, such as the clock under a button. Returns its text.
Text& Tag(Object& parent, std::string name, const std::string& text, const Placement& placement);

/// A dark pill with an icon over its left end, for a balance. Returns its text.
Text& Counter(Object& parent, std::string name, std::string_view icon, const Placement& placement);

/// A red disc with a number or a mark on it. Returns its text.
Text& Badge(Object& parent, std::string name, const std::string& text, Vec2 at,
            Anchors anchor = anchor::kCentre);

/// A bar in the go, neutral or reward tone; best 36 high.
ProgressBar& Bar(Object& parent, std::string name, const Placement& placement,
                 Tone tone = Tone::Reward);

/// A red banner for the title of a whole screen. Returns its text.
Text& Ribbon(Object& parent, std::string name, const std::string& title,
             const Placement& placement);

// Dialogs

struct DialogOptions {
  std::string title;
  Vec2 size{600, 660};
  bool closable = true;
};

struct DialogParts {
  Object& panel;
  engine::Button* closeButton;
};

/// The panel "content", with its title plate and "btnClose", which keeps its touches to itself. Its
/// paper starts 22 inside at the sides, 39 at the bottom, and is free from 80 below the top.
DialogParts Dialog(Object& root, const DialogOptions& options);

/// The text on the title plate of a panel that `Dialog` made.
Text& TitleOf(Object& panel);

}  // namespace pellora::kit
