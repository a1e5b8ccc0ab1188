#pragma once

#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

/// Adds what lies over every scene: the cloud and the debug console. Once for an application.
void AddOverlays(Object& scene);

/// Adds the managers, which outlive `scene`. They come with every load of the start-up scene, and
/// each deals with being a second copy.
void AddManagers(Object& scene);

/// Adds the managers of the ads, which outlive `scene` too. They come with the home scene, so that
/// the consent sheet of a first launch does not hide the logo.
void AddAds(Object& scene);

}  // namespace pellora
