#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "puzzle/rules/tile_data.h"

namespace pellora::Data {

/// A layout that is missing or unplayable. The message gives the file's name and the reason.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the tiles of a board lie. docs/levels.md describes the files.
struct AdvanceBoardLayoutData {
  /// Bottom layer first, each in reading order. Only coordinates and modes are set.
  std::vector<std::vector<TileData>> LayerDatas;

  /// The resource that holds layout `id`.
  static std::string PathOf(int id);

  /// Throws `LayoutError`, calling the text `fileName`.
  static AdvanceBoardLayoutData Parse(std::string_view text, std::string_view fileName);

  /// Throws `LayoutError`.
  static AdvanceBoardLayoutData Load(int id, const ResourceFolder& resources = Resources());

  /// The layers as a file writes them, with `\n` between lines and none after the last. A row ends
  /// at its last tile, so that a row of dots comes out empty, and a layer ends at its last row with
  /// a tile; coordinates below 0 are shifted up to 0. For a layout that `Parse` read, parsing this
  /// gives the same layers and tiles in the same order: only the dots and rows that a file may
  /// leave out are gone, and any `\r`.
  std::string ToString() const;

  /// Why layout `id` does not load; nothing when it does. Given a folder, any thread may ask.
  static std::optional<std::string> FindProblem(int id,
                                                const ResourceFolder& resources = Resources());
};

}  // namespace pellora::Data

namespace pellora {
using Data::AdvanceBoardLayoutData;
using Data::LayoutError;
}  // namespace pellora
