#pragma once

#include "engine/scene/object.h"
#include "platform/engine_names.h"

namespace pellora {

/// Builds the home pages, the level screen and every dialog, under their `GUIManager`.
void BuildHomeScene(Object& scene);

}  // namespace pellora
