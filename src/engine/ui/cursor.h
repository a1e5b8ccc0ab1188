#pragma once

#include "engine/gfx/sprite.h"

namespace engine {

/// Draws `image` over everything in place of the system's pointer, until an empty sprite is set.
/// `hotSpot`, in canvas units right and down from the image's top left, is the part that points.
void SetCursor(const Sprite& image, Vec2 hotSpot = {});

/// The image that was set, or an empty sprite.
Sprite CurrentCursor();

}  // namespace engine
