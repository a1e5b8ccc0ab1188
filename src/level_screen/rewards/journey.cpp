/*
 * Walks the configured chest steps in order, treating their level counts as lengths laid end to
 * end.
 */
#include "level_screen/rewards/journey.h"

#include <cstdint>

#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

const std::vector<ContentChestBlock>& Blocks() {
  return RemoteConfigManager::Instance().ContentChestDataConfig.contentChestBlocks;
}

}  // namespace

JourneyPosition JourneyPositionOf(int level) {
  // Kept wide: a step of a negative count adds to what is left.
  std::int64_t left = level;
  for (const auto& block : Blocks()) {
    for (const auto& step : block.contentChestBlockSteps) {
      // With steps of 5 and 10 levels, level 7 leaves 2 after the first and so lies in the second
      // with 2 done. The pointer refers to the configuration's own data and lasts no longer than
      // that.
      if (left < step.levelCount) return {&step, static_cast<int>(left)};
      left -= step.levelCount;
    }
  }
  return {};
}

bool IsJourneyThemeUnlocked(int themeId) {
  std::int64_t threshold = 0;
  for (const auto& block : Blocks()) {
    for (const auto& step : block.contentChestBlockSteps) {
      threshold += step.levelCount;
      // The step's own levels are included: in a second step of 10 after one of 5, the theme needs
      // level 15.
      if (step.themeId == themeId) return PlayerPref::Instance().Level >= threshold;
    }
  }
  return false;
}

}  // namespace pellora
