#include <benchmark/benchmark.h>

#include <numeric>

#include "engine/core/context.h"
#include "puzzle/rules/board.h"

namespace pellora {
namespace {

/// The largest layout that ships: 153 tiles, with two piles.
constexpr int kLayout = 20039;
constexpr int kHolderCapacity = 7;
constexpr int kKinds = 12;

void Deal(Board& board) {
  std::array<int, kKinds> ids{};
  std::iota(ids.begin(), ids.end(), 0);
  board.NewGame(kKinds, ids);
}

// Reading and parsing the file included.
void BoardBuildAndDeal(benchmark::State& state) {
  Context context;
  for (auto _ : state) {
    Board board(kLayout, kHolderCapacity, true);
    Deal(board);
    benchmark::DoNotOptimize(board.GoldenTileCount());
  }
}
BENCHMARK(BoardBuildAndDeal)->Unit(benchmark::kMicrosecond);

// A full board is the worst case: every tile has to be looked at.
void BoardBestMove(benchmark::State& state) {
  Board board(AdvanceBoardLayoutData::Load(kLayout, ResourceFolder()), kHolderCapacity, false, 1);
  Deal(board);
  for (auto _ : state) benchmark::DoNotOptimize(board.GetBestMove(0));
}
BENCHMARK(BoardBestMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellora
