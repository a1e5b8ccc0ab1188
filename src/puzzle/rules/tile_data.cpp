/*
 * Writes a tile as one line of text; the mode names are looked up by enum value, so their order
 * must follow `TileModes`.
 */
#include "puzzle/rules/tile_data.h"

#include <fmt/core.h>

namespace pellora::Core::TileNS {

std::string TileData::ToString() const {
  static constexpr const char* kModeNames[] = {"None", "UpperOfsetDependent", "LowerOfsetDependent",
                                               "RightOfsetDependent", "LeftOfsetDependent"};
  return fmt::format("({}, {}),{},{},{}", cordinates.x, cordinates.y, layer, type,
                     kModeNames[static_cast<int>(tileModes)]);
}

}  // namespace pellora::Core::TileNS
