#pragma once

#include "level_screen/game_over_type.h"
#include "puzzle/rules/level_property.h"

namespace pellora {

/// How the player may continue a lost level.
enum class PlayOnType { TYPE_ADS = 1, TYPE_COIN = 2, TYPE_SUPER_UNDO = 3 };

// Both of these begin a new day's count of their ads when one is due, without saving.

/// The one way to play on that a loss offers: an owned super undo, else an ad, else coins.
PlayOnType GetPlayOnType(GameOverType type, PlayType playType);

/// Whether lives are on offer for an ad.
bool IsFreeEnable();

}  // namespace pellora
