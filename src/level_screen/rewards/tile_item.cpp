/*
 * Draws a tile on its body, or a lock on a tinted body while the tile's theme is locked. Setup
 * keeps the tile and its journey step, so that a later Refresh can ask again whether the theme is
 * unlocked. A tile shown as a reward skips that question.
 */
#include "level_screen/rewards/tile_item.h"

#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/kit.h"
#include "level_screen/rewards/journey.h"

namespace pellora {
namespace {

constexpr Color kLockedTint = Color::Hex(0xC4BBAE);

}  // namespace

void TileItem::Build() {
  body_ = kit::Picture(object(), "body", "Tiles/body");
  tile = kit::Picture(object(), "tile", "", {.at = {0, 5}});
  tileLock = LoadSprite("Tiles/locked");
  object().sizeDelta = body_->object().Size();
}

void TileItem::Setup(int tileId, const ContentChestBlockStep& content) {
  _TileId = tileId;
  _Content = content;
  Refresh();
}

void TileItem::Refresh() { Show(_TileId, IsJourneyThemeUnlocked(_Content.themeId)); }

void TileItem::Show(int tileId, bool unlocked) {
  body_->color = unlocked ? kWhite : kLockedTint;
  tile->sprite = unlocked ? ResourceExtension::GetTile(tileId) : tileLock;
  // The size follows the sprite just set, so this has to come after the choice between tile and
  // lock.
  tile->SetNativeSize();
}

}  // namespace pellora
