#pragma once

#include "puzzle/play/play_area.h"

namespace pellora {

/// Gives a controller the game's tile faces, sounds, vibration and tile speed, and returns it. A
/// screen with faces of its own replaces the resolvers afterwards. Reads no state, so it suits
/// `Build`: `levelController = WireToGame(BuildPlayArea(root));`
LevelController& WireToGame(LevelController& controller);

}  // namespace pellora
