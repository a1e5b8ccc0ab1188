/*
 * Puts the game's long-lived objects under the scene it is given, each as a child that carries one
 * component. Nothing here looks for an earlier copy, so a second call adds a second set of
 * objects.
 */
#include "app/managers.h"

#include "engine/ui/debug_console.h"
#include "foundation/widgets/cloud.h"
#include "state/ads/ads_controller.h"
#include "state/ads/ads_manager.h"
#include "state/audio/audio_manager.h"
#include "state/controller/game_controller.h"
#include "state/network/connection_manager.h"

namespace pellora {
namespace {

constexpr int kCloudOrder = 10;

}  // namespace

void AddOverlays(Object& scene) {
  Object& cloud = scene.AddChild("Cloud", Stretched());
  cloud.KeepAcrossScenes(kCloudOrder);
  cloud.Add<Cloud>();
  // Unlike the cloud, the console is not handed the scene.
  DebugConsole::Install();
}

void AddManagers(Object& scene) {
  scene.AddChild("GameController").Add<GameController>();
  scene.AddChild("AudioManager").Add<AudioManager>();
  scene.AddChild("ConnectionManager").Add<ConnectionManager>();
}

void AddAds(Object& scene) {
  scene.AddChild("AdsManager").Add<AdsManager>();
  scene.AddChild("AdsController").Add<AdsController>();
}

}  // namespace pellora
