#pragma once

#include "engine/ui/image.h"
#include "state/models/chest_models.h"

namespace pellora {

/// One kind of tile, 91x104: a cell of the collection, or a prize on its way there.
class TileItem : public Component {
 public:
  Handle<Image> tile;
  Sprite tileLock;

  /// Shows the tile once the theme of its journey step is unlocked, and a lock until then.
  void Setup(int tileId, const ContentChestBlockStep& content);
  void Refresh();

  void SetupTileReward(int tileId) { Show(tileId, /*unlocked=*/true); }

 private:
  void Build() override;
  void Show(int tileId, bool unlocked);

  Handle<Image> body_;
  int _TileId = 0;
  ContentChestBlockStep _Content;
};

}  // namespace pellora
