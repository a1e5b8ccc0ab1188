#pragma once

#include <fmt/core.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "puzzle/rules/board.h"

namespace pellora {

/// A board drawn on one line: `|` starts the next layer, `/` the next row and `.` is half a tile of
/// space. A capital letter is a plain tile of that kind, and a small one a tile of an upward pile.
class TestBoard : public Board {
 public:
  explicit TestBoard(std::string_view drawing, std::uint64_t seed = 1)
      : Board(LayoutOf(drawing), 7, false, seed) {
    auto letter = drawing.begin();
    for (const Tiles& layer : LayerDatas()) {
      for (TileData* tile : layer) {
        while (!std::isalpha(*letter)) ++letter;
        tile->type = std::toupper(*letter++);
      }
    }
    OnStackAction.Subscribe(owner_, [this](TileData& tile, int, int slot) {
      Hear(fmt::format("{:c}>{}", tile.type, slot));
    });
    OnTileCollected.Subscribe(owner_, [this](int, TileData& a, TileData& b, TileData& c) {
      Hear(fmt::format("collect:{},{},{}", a.cordinates.x, b.cordinates.x, c.cordinates.x));
    });
    OnGameOver.Subscribe(owner_, [this](Board&, int by) { Hear(fmt::format("lost:{}", by)); });
    OnGameCompleted.Subscribe(owner_, [this](Board&, int by) { Hear(fmt::format("won:{}", by)); });
  }

  TileData& At(int x, int y = 0, int layer = 0) const {
    TileData* tile = GetTile(layer, {x, y});
    if (!tile) throw std::out_of_range("no such tile");
    return *tile;
  }

  /// Sends the first free tile of `kind` on its way, and leaves it in flight.
  TileData& Tap(char kind, int player = 0) {
    for (const Tiles& layer : LayerDatas()) {
      for (TileData* tile : layer) {
        if (tile->type == kind && CanSelect(*tile) && AddToStack(*tile, player)) return *tile;
      }
    }
    throw std::out_of_range(fmt::format("cannot take {}", kind));
  }

  /// Takes one tile of each of `kinds`, letting everything come to rest in between.
  void Play(std::string_view kinds, int player = 0) {
    for (const char kind : kinds) {
      StackEnd(Tap(kind, player), player);
      for (TileData* held : GetStack(player)) {
        if (held->state == TileState::OrderInStack) StackEnd(*held, player);
      }
    }
    heard_.clear();
  }

  std::string Held(int player = 0) const {
    std::string kinds;
    for (const TileData* tile : GetStack(player)) kinds += static_cast<char>(tile->type);
    return kinds;
  }

  /// The events since the last call, or since `Play`.
  std::string Heard() { return std::exchange(heard_, {}); }

 private:
  static AdvanceBoardLayoutData LayoutOf(std::string_view drawing) {
    AdvanceBoardLayoutData layout{.LayerDatas = {{}}};
    Cell cell;
    for (const char mark : drawing) {
      const auto mode = std::islower(mark) ? TileModes::UpperOfsetDependent : TileModes::None;
      if (std::isalpha(mark)) {
        layout.LayerDatas.back().push_back({.cordinates = cell, .tileModes = mode});
      }
      if (mark == '|') layout.LayerDatas.emplace_back();
      cell = mark == '|' ? Cell{} : mark == '/' ? Cell{0, cell.y + 1} : cell + Cell{1, 0};
    }
    return layout;
  }

  void Hear(const std::string& event) { heard_ += (heard_.empty() ? "" : " ") + event; }

  Tracked owner_;
  std::string heard_;
};

}  // namespace pellora
