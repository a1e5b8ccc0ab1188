/*
 * Connects the puzzle's controller to the game's resources, settings and feedback through
 * callbacks. They capture nothing and look the managers up when called, so the managers need not
 * exist yet during wiring, but must by the first press or collect.
 */
#include "level_screen/play_wiring.h"

#include "foundation/extensions/resource_extension.h"
#include "state/audio/audio_manager.h"
#include "state/audio/vibration_manager.h"
#include "state/config/remote_config_manager.h"

namespace pellora {

LevelController& WireToGame(LevelController& controller) {
  controller.tileResolve = [](const TileData& tile) {
    return ResourceExtension::GetTile(tile.type);
  };
  controller.goldTileResolve = [](const TileData& tile, int part) {
    return ResourceExtension::GetGoldenTile(tile.type, part);
  };
  // Read anew on each call, so a changed setting takes effect without wiring again.
  controller.tileVelocity = [] { return RemoteConfigManager::Instance().TileVelocity; };
  controller.pressFeedback = [] {
    AudioManager::Instance->PlayEffect(AudioManager::SFX_TAP);
    VibrationManager::VibrateIntermediate();
  };
  controller.collectFeedback = [] {
    AudioManager::Instance->PlayEffect(AudioManager::SFX_POP, /*checkLast=*/true);
  };
  return controller;
}

}  // namespace pellora
