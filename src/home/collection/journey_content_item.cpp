/*
 * Builds one card of the journey from its configuration: theme cards in a row above, the tiles of
 * all steps in one shared grid below. SetData creates the items and fits the card's height to the
 * rows of tiles; Refresh then passes on to each item.
 */
#include "home/collection/journey_content_item.h"

#include <algorithm>

#include "foundation/kit/kit.h"
#include "home/collection/theme_item.h"
#include "level_screen/rewards/tile_item.h"

namespace pellora {
namespace {

/// With one row of tiles.
constexpr Vec2 kCardSize{660, 490};
constexpr Vec2 kTileCell{114, 118};

}  // namespace

void JourneyContentItem::Build() {
  Content = object();
  Content->sizeDelta = kCardSize;
  Content->Add<Image>(LoadSprite("ui/card"));

  kit::Picture(*Content, "meadow", "collection/meadow", {.at = {0, -172}, .anchor = anchor::kTop});
  Title = kit::Ribbon(*Content, "Title", "", {{0, -22}, {500, 100}, anchor::kTop});
  Title->style.size = 40;
  Title->style.minSize = 22;
  ThemePanel = kit::Row(*Content, "ThemePanel", {{0, -194}, {590, 232}, anchor::kTop}, 30);

  kit::Picture(*Content, "shelf", "ui/inset", Stretched({18, 338, 18, 22}));
  TilePanel = Content->AddChild("TilePanel", Stretched({18, 344, 18, 28}))
                  .Add<GridLayout>(kTileCell, defaultTileColumn);

  ThemeTemplate = [](Object& cell) { cell.Add<ThemeItem>(); };
  TileTemplate = [](Object& cell) { cell.Add<TileItem>(); };
}

// Adds to the panels without clearing them, so it is meant to be called once for a row, as
// CollectionPage::Start does.
void JourneyContentItem::SetData(const ContentChestBlock& contentChestBlock) {
  Title->SetText(contentChestBlock.collectionDisplayName);
  for (const ContentChestBlockStep& step : contentChestBlock.contentChestBlockSteps) {
    Object& card =
        ThemePanel->Instantiate("ThemeItem" + std::to_string(step.themeId), ThemeTemplate);
    auto& theme = *card.Get<ThemeItem>();
    theme.Setup(step);
    themeItems.emplace_back(theme);

    // A step without tiles still adds its theme card.
    if (!step.tileList) continue;
    // 10 tiles go in rows of 5, while 8 go in rows of 4. The grid is shared, so the last step with
    // a tile list decides for the whole card.
    TilePanel->columns =
        step.tileList->size() % maxTileColumn == 0 ? maxTileColumn : defaultTileColumn;
    for (const int tileId : *step.tileList) {
      Object& cell =
          TilePanel->object().Instantiate("TileItem" + std::to_string(tileId), TileTemplate);
      auto& tile = *cell.Get<TileItem>();
      tile.Setup(tileId, step);
      tileItems.emplace_back(tile);
    }
  }

  // Rounds up: 9 tiles in 4 columns make (9 + 3) / 4 = 3 rows, and the card grows to 490 + 2 * 118
  // = 726. Without tiles it keeps the height for one row.
  const int rows =
      (static_cast<int>(tileItems.size()) + TilePanel->columns - 1) / TilePanel->columns;
  Content->sizeDelta.y = kCardSize.y + kTileCell.y * static_cast<float>(std::max(rows - 1, 0));
}

void JourneyContentItem::Refresh() {
  for (const auto& theme : themeItems) theme->Refresh();
  for (const auto& tile : tileItems) tile->Refresh();
}

}  // namespace pellora
