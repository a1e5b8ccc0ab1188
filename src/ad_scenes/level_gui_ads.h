#pragma once

#include "ad_scenes/painting_level_gui.h"

namespace pellora {

/// The painting screen: each item of the picture waits for a triple of its own kind, and hints
/// show which are missing. What has been painted stays so through every new game.
class LevelGuiAds : public PaintingLevelGui {
 public:
  /// The newest one.
  static inline Handle<LevelGuiAds> Instance;

  /// One hint stands beside the picture for each item, up to this many.
  static constexpr int kMostItems = 18;

  int layoutId = kFirstLayout;

  /// For each item, the kind that paints it, counted from 1; that is also the colour it takes. Set
  /// before the screen is first shown.
  std::vector<int> templates;

  /// Kinds, from 0, that are dealt besides those of the picture.
  std::vector<int> additionalTiles;

  void NewGame() override;
  void NextBoard() override;

 private:
  void Build() override;
  void Awake() override;
  void OnTriple(int kind, Vec2 from) override;
  void RefreshHints();

  std::vector<Handle<Image>> hint;
  /// Each takes the place of its hint.
  std::vector<Handle<Image>> ticks_;

  /// Set as the blob leaves, so that the next triple goes to another item.
  std::vector<bool> painted;
};

}  // namespace pellora
