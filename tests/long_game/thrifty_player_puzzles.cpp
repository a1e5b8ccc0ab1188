// Playing a board honestly, and what to do on losing it.

#include <algorithm>

#include "app/driver/playing.h"
#include "engine/scene/stage.h"
#include "level_screen/booster_button.h"
#include "level_screen/level_gui.h"
#include "long_game/thrifty_player.h"
#include "state/prefs/player_pref.h"

namespace pellora::long_game {
namespace {

using BoosterType = BoosterButton::BoosterType;

constexpr int kHuman = 0;

// In seconds. A tap that starts a new kind takes a search first.
constexpr float kQuickestTap = 0.9f;
constexpr float kSlowestTap = 1.5f;
constexpr float kLongestSearch = 2.5f;
constexpr double kLongestPuzzle = 30 * 60;

/// The share of taps that overlook the best move, until the holder is crowded.
constexpr float kSlips = 0.12f;

/// With this many tiles held the player takes care, and for want of a good move uses a booster.
constexpr int kCrowdedHolder = 5;

/// Coins are spent only on a board of which no more than this share is left...
constexpr double kWorthSaving = 0.7;

/// ...and on boosters only beyond this balance.
constexpr int kPlenty = 600;

constexpr int kBoostersPerPuzzle = 2;

bool IsWorthSaving(const LevelController& puzzle) {
  return puzzle.RemainTiles() <= puzzle.CurrentBoard()->TotalTile() * kWorthSaving;
}

bool AcceptsTaps(const LevelController& puzzle) {
  return puzzle.IsInPlay() && !puzzle.IsLocked() && puzzle.CurrentBoard()->HasRoom(kHuman);
}

int CountHeld(const Board& board, const TileData& tile) {
  return static_cast<int>(std::ranges::count(board.GetStack(kHuman), tile.type, &TileData::type));
}

std::vector<TileData*> FreeTiles(const LevelController& puzzle) {
  std::vector<TileData*> tiles = puzzle.TilesOnBoard();
  std::erase_if(tiles, [&](auto* tile) { return !puzzle.CurrentBoard()->CanSelect(*tile); });
  return tiles;
}

}  // namespace

bool ThriftyPlayer::Solve(std::string_view result) {
  LevelController& puzzle = *shown::Puzzle();
  boostersLeft_ = kBoostersPerPuzzle;
  const double deadline = GameTime() + kLongestPuzzle;
  while (GameTime() < deadline) {
    if (shown::BestTile()) {
      MakeMove(puzzle);
    } else if (Shown(result)) {
      return true;
    } else if (AnswerInterruption()) {
      continue;
    } else if (Shown("DialogGameOver") && !PlayOn()) {
      // A match ends by itself, and leaving it would cost a life.
      if (LevelGui::Instance->levelProperty.playType != PlayType::PvP) return false;
      Pass(1);
    } else {
      Pass(kQuickestTap / 2);
    }
  }
  Stuck("the end of the puzzle");
}

void ThriftyPlayer::MakeMove(LevelController& puzzle) {
  const Board& before = *puzzle.CurrentBoard();
  const TileData* const planned = puzzle.CurrentBoard()->GetBestMove(kHuman).tile;
  const bool obvious = planned && CountHeld(before, *planned) > 0;
  Pass(random_.Range(kQuickestTap, kSlowestTap) +
       (obvious ? 0 : random_.Range(0.0f, kLongestSearch)));

  // The opponent or the clock may have changed everything meanwhile.
  if (!AcceptsTaps(puzzle)) return;
  Board& board = *puzzle.CurrentBoard();
  const bool crowded = board.GetStackCount(kHuman) >= kCrowdedHolder;
  if (!crowded && random_.Range(0.0f, 1.0f) < kSlips) return TapAnyTile();

  const TileData* tile = board.GetBestMove(kHuman).tile;
  if (!tile) {
    if (crowded && UseBooster(puzzle)) return;
    const std::vector<TileData*> free = FreeTiles(puzzle);
    if (free.empty()) return;
    tile = std::ranges::max(free, {}, [&](const TileData* one) { return CountHeld(board, *one); });
  }
  std::optional<Vec2> point = shown::PointOn(puzzle.ViewOf(*tile));
  if (!point) point = shown::BestTile();
  if (point) Touch(*point);
}

bool ThriftyPlayer::UseBooster(const LevelController& puzzle) {
  if (boostersLeft_ == 0) return false;
  const auto use = [this](BoosterType type, std::string_view button, bool mayBuy) {
    const auto purse = [&] { return std::pair(BoosterButton::Owned(type), Player().Coin); };
    const auto before = purse();
    if ((before.first == 0 && !mayBuy) || !TouchIfReachable(button)) return false;
    if (purse() == before) return false;
    ++tally.boosters;
    --boostersLeft_;
    return true;
  };
  const bool mayBuy = Player().Coin > kPlenty && IsWorthSaving(puzzle);
  return (puzzle.CanShuffle(kHuman) && use(BoosterType::Shuffle, "LevelGui/btnShuffle", mayBuy)) ||
         use(BoosterType::Undo, "LevelGui/btnUndo", /*mayBuy=*/false);
}

void ThriftyPlayer::TapAnyTile() {
  const LevelController& puzzle = *shown::Puzzle();
  if (!AcceptsTaps(puzzle)) return;
  const std::vector<TileData*> free = FreeTiles(puzzle);
  if (free.empty()) return;
  const TileData& tile = *free[random_.Next(static_cast<int>(free.size()))];
  if (const auto point = shown::PointOn(puzzle.ViewOf(tile))) Touch(*point);
}

bool ThriftyPlayer::PlayOn() {
  constexpr std::string_view kPlayOn = "DialogGameOver/playOn";
  Pass(1);
  if (!Shown(kPlayOn)) return true;
  if (TextOf("outOf") == "Out Of Time!") ++tally.timeOuts;

  if (Shown("playOnAds")) {
    WatchAd(kPlayOn);
  } else {
    if (Shown("playOnBuy")) {
      const int left = Player().Coin - std::stoi(TextOf("playOnBuy"));
      if (left < kSavings || !IsWorthSaving(*shown::Puzzle())) return false;
    }
    if (!TouchIfReachable(kPlayOn)) return true;
  }
  ++tally.playOns;
  return true;
}

void ThriftyPlayer::GiveUp() {
  Press("DialogGameOver/giveUp");
  // Once for each warning.
  const auto confirmed = [this] {
    return !TouchIfReachable("DialogGiveUp/BtnQuit") && !Shown("LevelGui");
  };
  Await(confirmed, "the way out of a lost level");
}

}  // namespace pellora::long_game
