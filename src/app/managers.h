#pragma once

#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

/// Adds what lies over every scene: the cloud and the debug console. Once for an application.
void AddOverlays(Object& scene);

/// Adds the managers, which outlive `scene`. They come with every load of the start-up scene, and
/// each deals with being a second copy.
void AddManagers(Object& scene);

}  // namespace pellora
