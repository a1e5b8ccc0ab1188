#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/scene/object.h"
#include "state/models/decor_models.h"

/// The buildings of remote configuration, and their sprites.
namespace pellora::building_art {

/// What every picture is laid out for.
inline constexpr Vec2 kPictureSize{960, 1600};

/// Null when that number names none.
const BuildingConfig* Find(int number);

/// The part of the building's name after its last '_', if it has one.
std::optional<std::string> ShortName(const BuildingConfig& config);

/// Colour 0 is the unpainted look.
std::string ItemPath(const BuildingConfig& config, const BuildingItem& item, int colour);

/// As `ItemPath`, but a build-type building has levels where the others have colours.
std::string ItemPathByType(const BuildingConfig& config, const BuildingItem& item, int level);

/// The item's `options` as numbers, which remote configuration has checked them to be.
std::vector<int> OptionsOf(const BuildingItem& item);

enum class Detail {
  Full,
  Miniature,  ///< Of the same size in far fewer pixels, for pictures shown small.
};

/// Empty when there is none.
Sprite ItemSprite(const BuildingConfig& config, const BuildingItem& item, int colour,
                  Detail detail = Detail::Full);

/// The paint that an item's colour is mostly made of.
Color PaintOf(const BuildingConfig& config, const BuildingItem& item, int colour);

/// Fills an object with an image that has no size yet.
void PlainImage(Object& object);

/// Adds a copy of `image` to `frame` for each item in the saved snapshot of a building, in the
/// item's saved colour. A copy without a size of its own takes that of its sprite.
void DrawSnapshot(int number, Object& frame, const Template& image, Detail detail);

}  // namespace pellora::building_art
