#pragma once

#include "puzzle/play/level_controller.h"

namespace pellora {

struct PlayAreaOptions {
  /// Of the holder's centre, from `holderAnchor`.
  Vec2 holderAt{0, 231};
  Anchors holderAnchor = anchor::kBottom;

  /// The board is centred between this far above the bottom of the area and 120 below its top, and
  /// shrinks when it would come too near the holder or the sides.
  float boardBottom = 300;

  /// Adds the opponent's holder near the top.
  bool secondHolder = false;
};

/// Adds "tileHolder", "boardContainer" and "fxContainer" to `area`, which is about as large as the
/// screen, and the controller that plays on them. It has yet to be given sprites and sounds.
LevelController& BuildPlayArea(Object& area, const PlayAreaOptions& options = {});

}  // namespace pellora
