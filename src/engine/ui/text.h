#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws a text in its object's rectangle. The letters have the graphic's `color`; the outline and
/// the shadow have colours, and so opacities, of their own.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& textStyle = {})
      : style(textStyle), text_(std::move(text)) {}

  TextStyle style;
  std::optional<Outline> outline;
  std::optional<Shadow> shadow;

  /// Shows `<sprite=icons/coin>` as that sprite. Never for text that comes from outside.
  bool richText = false;

  void SetText(std::string text);
  const std::string& GetText() const { return text_; }

  /// The room that the text takes without shrinking; one that wraps does so at its present width.
  Vec2 PreferredSize() const;

  /// The text as it stands in the object's rectangle now.
  const TextLayout& Layout() { return LayoutIn(object().Size()); }

  void Draw(DrawList& list, const Placed& placed) override;

 private:
  /// All that a layout depends on, apart from the text.
  struct Conditions {
    TextStyle style;
    Vec2 box;
    bool richText;
    bool operator==(const Conditions&) const = default;
  };

  struct Kept {
    Conditions conditions;
    TextLayout layout;
  };

  const TextLayout& LayoutIn(Vec2 size);
  const TextLayout& Refresh(std::optional<Kept>& kept, const Conditions& conditions) const;

  /// The width that is left for the letters when the outline has had its share of `width`.
  float InnerWidth(float width) const;
  float OutlineWidth() const { return outline ? outline->width : 0; }

  std::string text_;
  std::optional<Kept> shown_;
  mutable std::optional<Kept> preferred_;
};

}  // namespace engine
