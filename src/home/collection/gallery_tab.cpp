/*
 * Fills the gallery from the saved paint snapshots, making a photograph for each finished
 * building. Refresh compares the saved snapshots with the copy taken at the last load and rebuilds
 * the whole grid on a difference. Cell sizes are worked out again on each update, so they follow
 * the width of the tab.
 */
#include "home/collection/gallery_tab.h"

#include <algorithm>
#include <charconv>

#include "foundation/kit/kit.h"
#include "home/collection/gallery_item.h"

namespace pellora {
namespace {

constexpr int kColumns = 2;
constexpr float kSidePadding = 34;

/// What a wider screen has beyond this goes to the padding, or one row would fill its height.
constexpr float kWidestGrid = 960;

/// Degrees, to the left and right in turn: the photographs are stuck up by hand.
constexpr float kTilt = 1.5f;

std::optional<int> BuildingNamedBy(const std::string& key) {
  int number = -1;
  std::from_chars(key.data(), key.data() + key.size(), number);
  // Turning the number back into text rejects keys such as "07" or "12a", which would parse as 7
  // and 12. Text that does not parse, or overflows, leaves -1 and fails the same comparison.
  if (std::to_string(number) != key || !building_art::Find(number)) return std::nullopt;
  return number;
}

bool IsFinished(const PlayerPref::PaintState& snapshot) {
  // A single 0 marks the painting as unfinished; an empty snapshot passes.
  return std::ranges::none_of(snapshot, [](const auto& item) { return item.second == 0; });
}

}  // namespace

void GalleryTab::Build() {
  grid = object().Add<GridLayout>(Vec2{}, kColumns,
                                  LayoutOptions{.padding = {.top = 44, .bottom = 70},
                                                .spacing = {32, 48},
                                                .align = Align::Left,
                                                .verticalAlign = VerticalAlign::Top,
                                                .fitHeight = true});
  itemPref = [](Object& cell) { cell.Add<GalleryItem>(); };

  emptyHint_ = kit::Picture(object(), "emptyHint", "ui/card", {{0, -380}, {560, 440}, anchor::kTop})
                   .object();
  // Keeps the hint from taking up a cell of the grid.
  emptyHint_->Add<LayoutItem>(LayoutItem::Rule::Ignore);
  kit::Halo(*emptyHint_, "halo", {0, 70}, 290);
  kit::Picture(*emptyHint_, "frame", "icons/gallery", {.at = {-14, 76}, .size = {160, 160}});
  kit::Picture(*emptyHint_, "palette", "icons/palette", {.at = {72, 20}, .size = {104, 104}});
  kit::Body(*emptyHint_, "text",
            {.text = "Finish painting a picture and its photo will hang here!",
             .at = {0, -120},
             .size = {470, 110},
             .fontSize = 34});
}

void GalleryTab::Awake() {
  if (!Instance) Instance = this;
}

void GalleryTab::SetupGirdLayout() {
  LayoutOptions& layout = grid->options;
  // At a width of 1100 each side gets 34 + 140 / 2 = 104, which leaves (1100 - 208 - 32) / 2 = 430
  // for a cell. Up to 960 the padding stays at 34.
  layout.padding.left = layout.padding.right =
      kSidePadding + std::max(0.0f, object().Size().x - kWidestGrid) / 2;
  const float gaps = layout.padding.left + layout.padding.right + layout.spacing.x * (kColumns - 1);
  cellWidth = (object().Size().x - gaps) / kColumns;
  cellSize = {cellWidth, cellWidth * GalleryItem::kHeightPerWidth};
  grid->cellSize = cellSize;
  for (const auto& cell : list) cell->SetWidth(cellWidth);
}

void GalleryTab::LoadGallery() {
  for (const auto& cell : std::exchange(list, {})) cell->object().Destroy();
  loaded_ = PlayerPref::Instance().DictDecor.OrEmpty();
  for (const auto& [key, snapshot] : loaded_) {
    const auto number = BuildingNamedBy(key);
    if (!number || !IsFinished(snapshot)) continue;
    auto& cell = *object().Instantiate("GalleryItem" + key, itemPref).Get<GalleryItem>();
    cell.id = *number;
    // Adding the row number makes neighbours differ both across and down: indices 0 to 3 give the
    // sums 0, 1, 3 and 4, so the tilts run left, right, right, left.
    cell.object().rotation = (list.size() + list.size() / kColumns) % 2 == 0 ? kTilt : -kTilt;
    list.emplace_back(cell);
  }
  emptyHint_->SetActive(list.empty());
  // Gives the new cells their width at once instead of at the next update.
  SetupGirdLayout();
}

void GalleryTab::Refresh() {
  // With nothing saved both sides are empty, so no load takes place and the hint stays as Build
  // left it.
  if (loaded_ != PlayerPref::Instance().DictDecor.OrEmpty()) LoadGallery();
}

}  // namespace pellora
