#pragma once

#include "state/models/chest_models.h"

namespace pellora {

/// Where a level falls on the journey.
struct JourneyPosition {
  const ContentChestBlockStep* step = nullptr;  ///< Null beyond the last step.
  int levelsDone = 0;                           ///< Of that step, before this level.
};

/// `level` counts from 0.
JourneyPosition JourneyPositionOf(int level);

/// Whether the player has finished any step that has this theme.
bool IsJourneyThemeUnlocked(int themeId);

}  // namespace pellora
