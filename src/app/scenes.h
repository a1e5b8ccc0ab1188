#pragma once

#include <string>
#include <vector>

#include "platform/engine_names.h"

namespace engine {
class Stage;
}

namespace pellora {

/// Registers the game's scenes under their `SceneIndex`, and the recording scenes after them.
void RegisterScenes(Stage& stage);

/// What `--scene` accepts.
std::vector<std::string> RecordingSceneNames();

}  // namespace pellora
