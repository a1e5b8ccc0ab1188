/*
 * Turns layout text into layers of tiles and back. Load reads the resource and passes it to Parse,
 * which takes a character's column and row as the tile's coordinates and its index in kModeMarks
 * as the mode. Anything unplayable is thrown as a LayoutError, which FindProblem turns into a
 * plain answer. ToString writes with the same marks, so changing their order affects both
 * directions.
 */
#include "puzzle/rules/advance_board_layout_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace pellora::Data {
namespace {

constexpr std::string_view kLayerSeparator = "---";
constexpr char kNoTile = '.';

/// The character of each `TileModes` value, in order.
constexpr std::string_view kModeMarks = "#^v><";

/// Removes the first line from `text` and returns it without its line ending.
std::string_view TakeLine(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  // The extra 1 drops the newline. The last line may have none, and the minimum then keeps the cut
  // within the text.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// A tile is two cells wide and high, so two collide when they are less than 2 apart both ways:
// (0,0) and (1,1) overlap, (0,0) and (2,0) only touch.
bool OverlapsAny(Cell cell, const std::vector<TileData>& layer) {
  return std::ranges::any_of(layer, [cell](const TileData& tile) {
    const Cell apart = tile.cordinates - cell;
    return std::abs(apart.x) <= 1 && std::abs(apart.y) <= 1;
  });
}

std::string Describe(char mark) {
  // Control characters and bytes beyond ASCII would garble the message, so they are shown as
  // numbers: a tab becomes 0x09.
  if (mark >= ' ' && mark <= '~') return fmt::format("'{}'", mark);
  return fmt::format("0x{:02X}", static_cast<unsigned char>(mark));
}

}  // namespace

std::string AdvanceBoardLayoutData::PathOf(int id) {
  return fmt::format("advanceboardlayouts/Level_{}.txt", id);
}

AdvanceBoardLayoutData AdvanceBoardLayoutData::Parse(std::string_view text,
                                                     std::string_view fileName) {
  AdvanceBoardLayoutData layout;
  // Tiles before the first separator need a layer to go into.
  layout.LayerDatas.emplace_back();
  int total = 0;
  int y = 0;
  for (int lineNumber = 1; !text.empty(); ++lineNumber) {
    const std::string_view line = TakeLine(text);
    if (line == kLayerSeparator) {
      layout.LayerDatas.emplace_back();
      // Rows count from 0 again in each layer, which is what lets tiles of different layers lie
      // over each other. lineNumber runs on, as it refers to the file.
      y = 0;
      continue;
    }
    auto& layer = layout.LayerDatas.back();
    for (int x = 0; x < std::ssize(line); ++x) {
      if (line[x] == kNoTile) continue;
      // Always throws, so the code after a call to it may rely on the check having passed.
      const auto refuse = [&](const std::string& reason) {
        throw LayoutError(fmt::format("{}:{}:{}: {}", fileName, lineNumber, x + 1, reason));
      };
      const auto mode = kModeMarks.find(line[x]);
      if (mode == std::string_view::npos) refuse("unknown character " + Describe(line[x]));
      if (OverlapsAny({x, y}, layer)) refuse("this tile overlaps another of its layer");
      layer.push_back({.cordinates = {x, y}, .tileModes = static_cast<TileModes>(mode)});
      ++total;
    }
    // An empty line still takes up a row.
    ++y;
  }
  if (total == 0) throw LayoutError(fmt::format("{}: there are no tiles", fileName));
  // Counted over the whole board: layers of 4 and 5 tiles are fine together.
  if (total % 3 != 0) {
    throw LayoutError(fmt::format("{}: {} tiles are not a multiple of three", fileName, total));
  }
  return layout;
}

AdvanceBoardLayoutData AdvanceBoardLayoutData::Load(int id, const ResourceFolder& resources) {
  const std::string path = PathOf(id);
  const auto text = resources.ReadText(path);
  if (!text) throw LayoutError(path + ": there is no such layout");
  return Parse(*text, path);
}

std::string AdvanceBoardLayoutData::ToString() const {
  // A file's coordinates start at 0; those of a layout made otherwise may not.
  Cell origin;
  for (const auto& layer : LayerDatas) {
    for (const TileData& tile : layer) {
      origin = {std::min(origin.x, tile.cordinates.x), std::min(origin.y, tile.cordinates.y)};
    }
  }
  std::vector<std::string> lines;
  for (const auto& layer : LayerDatas) {
    if (&layer != &LayerDatas.front()) lines.emplace_back(kLayerSeparator);
    const int top = static_cast<int>(lines.size());
    for (const TileData& tile : layer) {
      const Cell at = tile.cordinates - origin;
      // Growing `lines` may move its strings, so the reference to the row is taken only
      // afterwards. Rows skipped over stay empty.
      if (std::ssize(lines) <= top + at.y) lines.resize(top + at.y + 1);
      std::string& row = lines[top + at.y];
      // A tile at x = 4 in an empty row first fills it with five dots, then replaces the last.
      if (std::ssize(row) <= at.x) row.resize(at.x + 1, kNoTile);
      row[at.x] = kModeMarks.at(static_cast<std::size_t>(tile.tileModes));
    }
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

std::optional<std::string> AdvanceBoardLayoutData::FindProblem(int id,
                                                               const ResourceFolder& resources) {
  // Only a LayoutError becomes an answer; other exceptions pass through.
  try {
    Load(id, resources);
    return std::nullopt;
  } catch (const LayoutError& error) {
    return error.what();
  }
}

}  // namespace pellora::Data
