/*
 * Arranges children as a row, a column or a grid. A refresh works from the inside out: it sizes
 * the children, refreshes the groups on them, measures the content and fits its own object, and
 * only then places anything. The subclasses supply the sizing, measuring and placing steps, while
 * the base compares the inputs with those of the last arrangement and stops if nothing changed.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace engine {
namespace {

/// Sets the size without the creeping that setting it afresh in every frame would cause.
void EnsureSize(Object& object, Vec2 size) {
  constexpr float kNegligible = 0.005f;
  if (Distance(object.Size(), size) > kNegligible) object.SetSize(size);
}

void SizeToText(Object& object) {
  const Text* const text = object.Get<Text>();
  if (!text) return;
  const Vec2 preferred = text->PreferredSize();
  // Wrapped text keeps its width and takes only the preferred height.
  EnsureSize(object, {text->style.wrap ? object.Size().x : preferred.x, preferred.y});
}

bool IsIgnored(const LayoutItem* item) { return item && item->rule == LayoutItem::Rule::Ignore; }

// The count is unsigned, so without the check for zero `count - 1` would wrap round to a huge
// number. Three cells spaced by 10 give 20.
float Gaps(std::size_t count, float spacing) { return count == 0 ? 0 : spacing * (count - 1); }

}  // namespace

void LayoutGroup::LateUpdate() {
  const LayoutGroup* const outer = object().Parent()->Get<LayoutGroup>();
  // An enabled outer group refreshes this one itself, after giving it a size. A child it ignores
  // gets no such call and must refresh on its own.
  const bool refreshedByOuter = outer && outer->Enabled() && !IsIgnored(object().Get<LayoutItem>());
  if (!refreshedByOuter) Refresh();
}

void LayoutGroup::Refresh(bool always) {
  Object& self = object();
  const Vec2 room = Room().Size();
  Inputs inputs{options};
  inputs.cells.reserve(self.Children().size());
  inputs.identities.reserve(self.Children().size());
  for (const auto& child : self.Children()) {
    if (!child->ActiveSelf()) continue;
    const LayoutItem* const item = child->Get<LayoutItem>();
    if (IsIgnored(item)) continue;
    // The order matters: wrapped text needs its final width before its height is taken, and an
    // inner group needs its size before it arranges and perhaps fits itself. The cell's size is
    // therefore read last.
    Resize(*child, room);
    if (item) SizeToText(*child);
    if (auto* inner = child->Get<LayoutGroup>(); inner && inner->Enabled()) inner->Refresh(always);
    inputs.cells.push_back({child.get(), child->Size()});
    inputs.identities.push_back(child->GetLifetime());
  }

  inputs.contentSize = ContentSize(inputs.cells, room);
  const Insets& padding = options.padding;
  const Vec2 fitted =
      inputs.contentSize + Vec2{padding.left + padding.right, padding.top + padding.bottom};
  EnsureSize(self, {options.fitWidth ? fitted.x : self.Size().x,
                    options.fitHeight ? fitted.y : self.Size().y});
  // Read after fitting, so a change of the group's own size also leads to a new arrangement.
  inputs.rect = self.LocalRect();

  if (!always && inputs == arranged_) return;
  arranged_ = std::move(inputs);
  // `inputs` has been moved from, so the cells come from `arranged_`. `Room()` is asked again
  // because fitting may have changed the size since `room` was taken.
  Arrange(arranged_.cells, Aligned(arranged_.contentSize, Room()), Room());
}

Rect LayoutGroup::Room() const {
  const Rect rect = object().LocalRect();
  const Insets& padding = options.padding;
  // Y points up, so the bottom padding belongs to the minimum and the top padding to the maximum.
  return {rect.min + Vec2{padding.left, padding.bottom},
          rect.max - Vec2{padding.right, padding.top}};
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const {
  Vec2 share{0.5f, 0.5f};
  if (options.align != Align::Center) share.x = options.align == Align::Left ? 0 : 1;
  if (options.verticalAlign != VerticalAlign::Middle) {
    share.y = options.verticalAlign == VerticalAlign::Bottom ? 0 : 1;
  }
  // The share is the part of the spare space left before the block. A width of 80 in a room of 200
  // starts at 0, 60 or 120 for left, centre or right. Content larger than the room gives a
  // negative spare, so centred content overflows both sides equally.
  const Vec2 min = room.min + (room.Size() - size) * share;
  return {min, min + size};
}

void LayoutGroup::Put(const Cell& cell, Vec2 topLeft) {
  // The local position is that of the pivot, and the top left corner is pivot (0, 1). A cell of
  // 100 by 40 with a central pivot is put 50 to the right of the corner and 20 below it.
  cell.object->SetLocalPosition(topLeft + cell.size * (cell.object->pivot - Vec2{0, 1}));
}

void HorizontalLayout::Resize(Object& child, Vec2 room) const {
  if (options.stretchChildren) EnsureSize(child, {child.Size().x, room.y});
}

Vec2 HorizontalLayout::ContentSize(std::span<const Cell> cells, Vec2) const {
  Vec2 size{Gaps(cells.size(), options.spacing.x), 0};
  for (const Cell& cell : cells) size = {size.x + cell.size.x, std::max(size.y, cell.size.y)};
  return size;
}

void HorizontalLayout::Arrange(std::span<const Cell> cells, const Rect& block,
                               const Rect& room) const {
  float x = block.min.x;
  for (const Cell& cell : cells) {
    // Only x follows the block; each cell is aligned vertically in the whole room, so cells of
    // different heights can share a bottom, middle or top line.
    Put(cell, {x, Aligned(cell.size, room).max.y});
    x += cell.size.x + options.spacing.x;
  }
}

void VerticalLayout::Resize(Object& child, Vec2 room) const {
  if (options.stretchChildren) EnsureSize(child, {room.x, child.Size().y});
}

Vec2 VerticalLayout::ContentSize(std::span<const Cell> cells, Vec2) const {
  Vec2 size{0, Gaps(cells.size(), options.spacing.y)};
  for (const Cell& cell : cells) size = {std::max(size.x, cell.size.x), size.y + cell.size.y};
  return size;
}

void VerticalLayout::Arrange(std::span<const Cell> cells, const Rect& block,
                             const Rect& room) const {
  // Starts at the top edge and works down, since y points up.
  float y = block.max.y;
  for (const Cell& cell : cells) {
    Put(cell, {Aligned(cell.size, room).min.x, y});
    y -= cell.size.y + options.spacing.y;
  }
}

int GridLayout::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  constexpr float kRoundingSlack = 0.01f;
  const float pitch = std::max(cellSize.x + options.spacing.x, 1.f);
  // One spacing is added because the last column has none after it: cells of 100 spaced by 10 in a
  // width of 320 give 330 / 110 = 3. The slack keeps a rounding error from losing a column that
  // just fits. The result is at least 1, as callers divide by it.
  return std::max(1, static_cast<int>((width + options.spacing.x + kRoundingSlack) / pitch));
}

void GridLayout::Resize(Object& child, Vec2) const { EnsureSize(child, cellSize); }

Vec2 GridLayout::ContentSize(std::span<const Cell> cells, Vec2 room) const {
  const std::size_t across = ColumnsIn(room.x);
  // Rounds up: 7 cells, 3 across, need 3 rows, and no cells need none.
  const std::size_t rows = (cells.size() + across - 1) / across;
  // The width counts all columns even when there are fewer cells, so a part-filled row starts
  // where a full one would.
  return {cellSize.x * across + Gaps(across, options.spacing.x),
          cellSize.y * rows + Gaps(rows, options.spacing.y)};
}

void GridLayout::Arrange(std::span<const Cell> cells, const Rect& block, const Rect& room) const {
  const std::size_t across = ColumnsIn(room.Width());
  const Vec2 pitch = cellSize + options.spacing;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // With 3 across, cell 4 lands in column 1 of row 1, both counted from 0.
    Put(cells[i], {block.min.x + pitch.x * (i % across), block.max.y - pitch.y * (i / across)});
  }
}

}  // namespace engine
