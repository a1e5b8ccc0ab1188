#pragma once

#include "ad_scenes/painting_level_gui.h"

namespace pellora {

/// The make-over screen: every game starts on an unpainted picture, and each triple paints its next
/// item. The keys R, N and P start a game: the same, on the next layout, or on the next picture.
class LevelGuiAdsMakeOver : public PaintingLevelGui {
 public:
  /// The newest one.
  static inline Handle<LevelGuiAdsMakeOver> Instance;

  /// Played in turn; never empty.
  std::vector<int> layouts{kFirstLayout};
  int picId = 0;

  void NewGame() override;
  void NextBoard() override;

 private:
  void Awake() override;
  void Update() override;
  void BeginLevel() override;
  void OnTriple(int kind, Vec2 from) override;

  /// An index into `layouts`.
  int layoutId = 0;

  /// What the next triple paints. `Restart` leaves it where it is.
  int itemIndex = 0;
};

}  // namespace pellora
