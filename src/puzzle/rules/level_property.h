#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/level_models.h"

namespace pellora::Core::GameLoop {

/// One board of the level being played.
struct BoardProperty {
  /// The layout.
  int id = 0;
  int difficulty = 0;
  /// How many kinds are dealt.
  int uniqTileCount = 3;
  /// Carried along, like `difficulty`; the deal uses neither.
  int seed = 0;

  std::string ToString() const;
};

namespace LevelNS {

enum class PlayType { Normal, DailyQuest, PvP };

/// The level being played.
struct LevelProperty {
  /// The kinds of difficulty 0, unless remote configuration says otherwise.
  static constexpr int kDefaultExtraTileCount = 6;

  LevelProperty() = default;

  /// A normal level. The caller sets `levelId`, `level`, `name` and `goldenTileQuest`.
  explicit LevelProperty(const UniqTileCountLevelModel& model);

  /// A daily puzzle. `isTimerOn` holds over the model's own flag.
  LevelProperty(const LevelModel& model, bool isTimerOn, int extraTileCount);

  /// How many kinds a daily puzzle of `difficulty` is dealt.
  static int GetUniqTileCount(int difficulty, int extraTileCount);

  /// Counts down from `initUniq`, so calls do not add up, and leaves at least three kinds.
  void DecreaseUniqTileCountsOfBoardsExceptFirstBoard(int decreaseAmount);

  /// In the order of play.
  std::vector<BoardProperty> boardProperties;
  /// Each board's kind count as first built.
  std::vector<int> initUniq;
  bool goldenTileQuest = false;
  PlayType playType = PlayType::Normal;
  /// The level's number, a daily puzzle's "yyyy-MM-dd", or "PvP".
  std::string levelId;
  /// From 0.
  int level = 0;
  /// In seconds.
  int duration = 0;
  std::string name;
  bool isTimer = false;
  /// A level of the lucky chain, whose tiles change their face as they leave the board.
  bool luckyWin = false;
};

namespace LevelPropertyUniqTileAdjuster {

/// Eases a normal level that has been failed often. `savedLevel`, the player's current level,
/// selects the step; `tryCount` includes the try that is starting.
void AdjustLevelProperty(LevelProperty& levelProperty,
                         const UniqTileAdjusterConfigDataModel& config, int savedLevel,
                         int tryCount);

}  // namespace LevelPropertyUniqTileAdjuster
}  // namespace LevelNS
}  // namespace pellora::Core::GameLoop

namespace pellora {
using Core::GameLoop::BoardProperty;
using Core::GameLoop::LevelNS::LevelProperty;
using Core::GameLoop::LevelNS::PlayType;
namespace LevelPropertyUniqTileAdjuster = Core::GameLoop::LevelNS::LevelPropertyUniqTileAdjuster;
}  // namespace pellora
