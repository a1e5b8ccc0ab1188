#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of text that the player can edit, over whatever background its object has.
class InputField : public Component, public PressHandler, public KeyboardHandler {
 public:
  /// Raised for each change that the player makes.
  Event<const std::string&> onValueChanged;

  /// Raised when the player leaves the field: by Return, by pressing elsewhere, or by Escape, which
  /// first puts the earlier text back.
  Event<const std::string&> onEndEdit;

  int characterLimit = 0;  ///< In letters; 0 for none.
  bool interactable = true;

  /// For styling. The placeholder is shown while the field is empty.
  Handle<Text> textComponent;
  Handle<Text> placeholder;

  std::string GetText() const;
  void SetText(std::string_view text);

  /// Takes the keyboard, with the caret at the end.
  void Activate();
  bool IsFocused() const { return focused_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override {}
  void OnKey(const std::string& key) override;
  void OnTextInput(const std::string& text) override;
  void OnDeselect() override { EndEdit(); }

 private:
  void Build() override;
  void LateUpdate() override;
  void OnDisable() override { focused_ = false; }

  /// Puts in, at the caret, as much of `text` as is printable and within the limit.
  void Insert(std::string_view text);
  void MoveCaret(std::size_t index);
  void ShowText();
  void ReportChange(const std::u32string& before);
  void EndEdit();

  /// The width of the first `count` letters.
  float WidthOf(std::size_t count) const;

  std::u32string letters_;
  std::u32string lettersBeforeEdit_;
  std::size_t caretIndex_ = 0;
  bool focused_ = false;
  double caretMovedAt_ = 0;
  float scroll_ = 0;
  Handle<Image> caret_;
};

}  // namespace engine
