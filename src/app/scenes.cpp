#include "app/scenes.h"

#include "engine/scene/stage.h"
#include "engine/tween/tween.h"

namespace pellora {
namespace {

struct Scene {
  std::string name;
  Template build;
};

/// In the order of `SceneIndex`.
std::vector<Scene> GameScenes() {
  return {
      {"Splash",
       [](Object& scene) {
         tween::DelayedCall(scene, 1, [] { Stage::Current().LoadScene("Home"); });
       }},
      {"Home", [](Object&) {}},
  };
}

/// Each is named after its controller's class.
std::vector<Scene> RecordingScenes() { return {}; }

}  // namespace

void RegisterScenes(Stage& stage) {
  for (const auto& [name, build] : GameScenes()) stage.RegisterScene(name, build);
  for (const auto& [name, build] : RecordingScenes()) stage.RegisterScene(name, build);
}

std::vector<std::string> RecordingSceneNames() {
  std::vector<std::string> names;
  for (const Scene& scene : RecordingScenes()) names.push_back(scene.name);
  return names;
}

}  // namespace pellora
