/*
 * Holds the tables that pair each scene's name with the function that fills it, and registers them
 * with the stage. The names of the recording scenes are also read from their table to check and
 * describe the --scene option, so one row serves both.
 */
#include "app/scenes.h"

#include "ad_scenes/ads_fullscreen.h"
#include "ad_scenes/ads_scale_up.h"
#include "ad_scenes/ads_scenes.h"
#include "ad_scenes/feature_scenes.h"
#include "app/managers.h"
#include "engine/scene/stage.h"
#include "home/home_scene.h"
#include "state/splash/splash_scene.h"

namespace pellora {
namespace {

struct Scene {
  std::string name;
  Template build;
};

void BuildSplash(Object& scene) {
  AddManagers(scene);
  scene.AddChild("SplashScene", Stretched()).Add<SplashScene>();
}

void BuildHome(Object& scene) {
  AddAds(scene);
  BuildHomeScene(scene);
}

/// In the order of `SceneIndex`.
std::vector<Scene> GameScenes() {
  // The position in this list matters: Splash is at 0 and Home at 1, so a new scene in between
  // would shift those behind it.
  return {
      {"Splash", BuildSplash},
      {"Home", BuildHome},
  };
}

// Each controller class gets its own instance of this function, whose address goes into the table.
// A further recording scene therefore needs a controller and a row, but no builder.
template <class Controller>
void BuildRecording(Object& scene) {
  scene.AddChild("controller", Stretched()).Add<Controller>();
}

/// Each is named after its controller's class.
std::vector<Scene> RecordingScenes() {
  return {
      {"AdsScene", BuildRecording<AdsScene>},
      {"AdsScene2", BuildRecording<AdsScene2>},
      {"AdsSceneMakeOver", BuildRecording<AdsSceneMakeOver>},
      {"AdsFullscreen", BuildRecording<AdsFullscreen>},
      {"AdsScaleUp", BuildRecording<AdsScaleUp>},
      {"NewScene", BuildRecording<NewScene>},
      {"GameScene", BuildRecording<GameScene>},
      {"LuckyWinScene", BuildRecording<LuckyWinScene>},
      {"SampleScene", BuildRecording<SampleScene>},
  };
}

}  // namespace

void RegisterScenes(Stage& stage) {
  // The game's scenes go first, so that the number of recording scenes cannot move their
  // positions.
  for (const auto& [name, build] : GameScenes()) stage.RegisterScene(name, build);
  for (const auto& [name, build] : RecordingScenes()) stage.RegisterScene(name, build);
}

std::vector<std::string> RecordingSceneNames() {
  std::vector<std::string> names;
  for (const Scene& scene : RecordingScenes()) names.push_back(scene.name);
  return names;
}

}  // namespace pellora
