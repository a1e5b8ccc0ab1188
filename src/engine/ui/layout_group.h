#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace engine {

struct LayoutOptions {
  Insets padding;
  Vec2 spacing;  ///< Between columns, and between rows.
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;

  /// Sizes the group's own object to its children and padding.
  bool fitWidth = false;
  bool fitHeight = false;

  /// Makes the children of a row as high as the row, and those of a column as wide as the column.
  bool stretchChildren = false;

  bool operator==(const LayoutOptions&) const = default;
};

/// Tells a layout group how to treat this child.
class LayoutItem : public Component {
 public:
  enum class Rule {
    Ignore,      ///< It stays where it is and takes no room: a background, a badge.
    SizeToText,  ///< It takes the preferred size of its `Text`; only the height, if that wraps.
  };

  explicit LayoutItem(Rule treatment) : rule(treatment) {}

  Rule rule;
};

/// Places its object's active children, in order. It does so again by the end of any frame in which
/// they, their sizes or the options changed, and otherwise leaves them free to be moved.
class LayoutGroup : public Component {
 public:
  explicit LayoutGroup(const LayoutOptions& layout = {}) : options(layout) {}

  LayoutOptions options;

  /// Places the children now, those of the groups on them included.
  void Rebuild() { Refresh(/*always=*/true); }

 protected:
  struct Cell {
    Object* object;
    Vec2 size;
    bool operator==(const Cell&) const = default;
  };

  /// Gives `child` whatever size the group dictates, within the padded size `room`.
  virtual void Resize(Object& child, Vec2 room) const = 0;

  virtual Vec2 ContentSize(std::span<const Cell> cells, Vec2 room) const = 0;

  /// Places the cells in `block`, which is of the content's size, using `room` to align them.
  virtual void Arrange(std::span<const Cell> cells, const Rect& block, const Rect& room) const = 0;

  /// A rectangle of `size`, aligned in `room` as the options ask.
  Rect Aligned(Vec2 size, const Rect& room) const;
  static void Put(const Cell& cell, Vec2 topLeft);

  void OnEnable() override { Refresh(); }
  void LateUpdate() override;

 private:
  /// All that the places depend on.
  struct Inputs {
    LayoutOptions options;
    Rect rect;
    Vec2 contentSize;
    std::vector<Cell> cells;
    std::vector<Lifetime> identities;  ///< A new child may be given the address of an old one.
    bool operator==(const Inputs&) const = default;
  };

  void Refresh(bool always = false);
  Rect Room() const;

  Inputs arranged_;
};

/// A row, from left to right.
class HorizontalLayout : public LayoutGroup {
 public:
  using LayoutGroup::LayoutGroup;

 private:
  void Resize(Object& child, Vec2 room) const override;
  Vec2 ContentSize(std::span<const Cell> cells, Vec2 room) const override;
  void Arrange(std::span<const Cell> cells, const Rect& block, const Rect& room) const override;
};

/// A column, from top to bottom.
class VerticalLayout : public LayoutGroup {
 public:
  using LayoutGroup::LayoutGroup;

 private:
  void Resize(Object& child, Vec2 room) const override;
  Vec2 ContentSize(std::span<const Cell> cells, Vec2 room) const override;
  void Arrange(std::span<const Cell> cells, const Rect& block, const Rect& room) const override;
};

/// Cells of one size, row after row from the top left.
class GridLayout : public LayoutGroup {
 public:
  GridLayout(Vec2 cell, int columnCount, const LayoutOptions& layout = {})
      : LayoutGroup(layout), cellSize(cell), columns(columnCount) {}

  Vec2 cellSize;
  int columns;  ///< With 0, as many as fit.

 private:
  int ColumnsIn(float width) const;

  void Resize(Object& child, Vec2 room) const override;
  Vec2 ContentSize(std::span<const Cell> cells, Vec2 room) const override;
  void Arrange(std::span<const Cell> cells, const Rect& block, const Rect& room) const override;
};

}  // namespace engine
