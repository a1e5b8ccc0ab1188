/*
 * Edits one line of text held as code points, so the caret index counts letters rather than bytes.
 * Key and text events change the letters and the caret, then compare the result with a copy taken
 * beforehand; only a difference refreshes the shown text and raises the change event. The late
 * update works out the scroll, the text's place and the caret from that state, so the handlers
 * leave layout alone.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr Insets kPadding{.left = 20, .right = 20};
constexpr TextStyle kStyle{.font = Font::Body, .size = 32, .align = Align::Left};
constexpr Color kInk = Color::Hex(0x333333);
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

/// Even a field without a limit takes no more of a pasted text than this.
constexpr std::size_t kMostLetters = 1000;

// Turns away control codes, 0x7F to 0x9F included, so a pasted tab or line break is dropped and
// the text stays on one line.
bool IsPrintable(char32_t letter) { return letter >= U' ' && (letter < 0x7F || letter >= 0xA0); }

}  // namespace

void InputField::Build() {
  object().Add<TouchArea>();
  Object& viewport = object().AddChild("viewport", Stretched(kPadding));
  viewport.clipsChildren = true;
  placeholder = viewport.AddChild("placeholder", Stretched()).Add<Text>("", kStyle);
  placeholder->style.shrinkToFit = true;
  placeholder->color = kInk.WithAlpha(kPlaceholderAlpha);
  // With the pivot on the left edge, the text's local x starts at 0 there, which `OnPointerDown`
  // and `LateUpdate` both count on.
  textComponent = viewport.AddChild("text", {.anchor = anchor::kLeft, .pivot = {0, 0.5f}})
                      .Add<Text>("", kStyle);
  textComponent->color = kInk;
  caret_ = viewport.AddChild("caret", {.anchor = anchor::kLeft, .pivot = {0, 0.5f}})
               .Add<Image>(WhiteSprite());
  caret_->SetActive(false);
}

std::string InputField::GetText() const { return EncodeUtf8(letters_); }

// Goes through `Insert`, so the limit and the filter apply here too. It raises no event itself.
void InputField::SetText(std::string_view text) {
  letters_.clear();
  caretIndex_ = 0;
  Insert(text);
  ShowText();
}

void InputField::Activate() {
  if (!interactable) return;
  Input::Current().Select(&object());
  // The copy is taken only when focus is gained; a second press in a focused field must not
  // replace the text that Escape restores.
  if (!std::exchange(focused_, true)) lettersBeforeEdit_ = letters_;
  MoveCaret(letters_.size());
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Activate();
  const float x = textComponent->object().FromWorld(event.position).x;
  // Stops at the first letter whose middle is not left of the press. With letters 10 wide, x = 14
  // gives index 1 and x = 16 gives index 2.
  std::size_t index = 0;
  while (index < letters_.size() && (WidthOf(index) + WidthOf(index + 1)) / 2 < x) ++index;
  MoveCaret(index);
}

void InputField::OnKey(const std::string& key) {
  if (!focused_) return;
  const std::u32string before = letters_;
  if (key == "Backspace" && caretIndex_ > 0) {
    // The caret steps back first, so that it stands on the letter to erase.
    MoveCaret(caretIndex_ - 1);
    letters_.erase(caretIndex_, 1);
  } else if (key == "Delete") {
    // At the end of the text this erases nothing, because `erase` accepts an index equal to the
    // size.
    letters_.erase(caretIndex_, 1);
  } else if (key == "Left" && caretIndex_ > 0) {
    MoveCaret(caretIndex_ - 1);
  } else if (key == "Right") {
    MoveCaret(caretIndex_ + 1);
  } else if (key == "Home" || key == "End") {
    MoveCaret(key == "Home" ? 0 : letters_.size());
  } else if (key == "Escape") {
    SetText(EncodeUtf8(lettersBeforeEdit_));
  }
  ReportChange(before);
  // Comes after the report, so listeners hear of the last change before the end of the edit.
  if (key == "Return" || key == "Escape") EndEdit();
}

void InputField::OnTextInput(const std::string& text) {
  if (!focused_) return;
  const std::u32string before = letters_;
  Insert(text);
  ReportChange(before);
}

void InputField::Insert(std::string_view text) {
  // A negative limit counts as none, like 0.
  const std::size_t limit = characterLimit > 0 ? characterLimit : kMostLetters;
  for (const char32_t letter : DecodeUtf8(text)) {
    if (letters_.size() >= limit) break;
    if (!IsPrintable(letter)) continue;
    letters_.insert(caretIndex_, 1, letter);
    MoveCaret(caretIndex_ + 1);
  }
}

void InputField::MoveCaret(std::size_t index) {
  // Clamping here lets callers pass an index past the end, as the Right key does. The new time
  // restarts the blink, so a moving caret stays visible.
  caretIndex_ = std::min(index, letters_.size());
  caretMovedAt_ = GameTime();
}

void InputField::ShowText() {
  textComponent->SetText(GetText());
  placeholder->SetActive(letters_.empty());
}

void InputField::ReportChange(const std::u32string& before) {
  if (letters_ == before) return;
  ShowText();
  onValueChanged.Raise(GetText());
}

void InputField::EndEdit() {
  // Clearing the flag first makes a second call silent: after Return, a later `OnDeselect` raises
  // nothing.
  if (std::exchange(focused_, false)) onEndEdit.Raise(GetText());
}

float InputField::WidthOf(std::size_t count) const {
  return LayOutText(EncodeUtf8(letters_.substr(0, count)), textComponent->style, {}).bounds.Width();
}

void InputField::LateUpdate() {
  Object& text = textComponent->object();
  const float room = std::max(text.Parent()->Size().x - kCaretWidth, 0.f);
  const float width = textComponent->PreferredSize().x;
  const float caretX = focused_ ? WidthOf(caretIndex_) : 0;
  // The clamp keeps the caret in view; the minimum then leaves no blank on the right when the text
  // shrinks. With room 100 and the caret at the end of a text 250 wide, the scroll is 150; cut to
  // 120, it becomes 20. Without focus it returns to 0.
  scroll_ = std::min(std::clamp(scroll_, caretX - room, caretX), std::max(width - room, 0.f));

  const Align align = textComponent->style.align;
  // A text wider than the room has no spare space, so every alignment then starts from the left
  // edge and scrolls alike.
  const float spare = align == Align::Left ? 0 : std::max(room - width, 0.f);
  const float left = (align == Align::Center ? spare / 2 : spare) - scroll_;
  text.anchoredPosition.x = left;
  text.sizeDelta.x = width;

  const double phase = std::fmod(GameTime() - caretMovedAt_, kBlinkSeconds);
  caret_->SetActive(focused_ && phase < kBlinkSeconds / 2);
  caret_->color = textComponent->color;
  caret_->object().anchoredPosition.x = left + caretX;
  caret_->object().sizeDelta = {kCaretWidth, textComponent->style.size};
}

}  // namespace engine
