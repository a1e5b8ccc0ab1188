#pragma once

#include <vector>

#include "engine/ui/layout_group.h"
#include "state/prefs/player_pref.h"

namespace pellora {

class GalleryItem;

/// The grid of finished buildings, as wide as its parent.
class GalleryTab : public Component {
 public:
  /// The first one.
  static inline Handle<GalleryTab> Instance;

  void LoadGallery();

  /// Loads the gallery again if the snapshots have changed.
  void Refresh();

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Update() override { SetupGirdLayout(); }

  void SetupGirdLayout();

  Template itemPref;
  Handle<GridLayout> grid;
  std::vector<Handle<GalleryItem>> list;
  float cellWidth = 0;
  Vec2 cellSize;

  Handle<Object> emptyHint_;
  OrderedMap<std::string, PlayerPref::PaintState> loaded_;
};

}  // namespace pellora
