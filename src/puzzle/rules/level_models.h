#pragma once

#include <vector>

#include "engine/core/json.h"
#include "platform/engine_names.h"

// Levels as the shipped models and remote configuration describe them.
namespace pellora::Core::GameLoop {

/// A board of a normal level: a layout and how many kinds are dealt onto it.
struct UniqTileCountBoardModel {
  int id = 0;
  int uniqTileCount = 0;

  void Members(JsonMembers& json) { json("id", id)("uniqTileCount", uniqTileCount); }
};

struct UniqTileCountLevelModel {
  std::vector<UniqTileCountBoardModel> uniqTileBoardModels;
  int duration = 0;
  bool isTimer = false;

  void Members(JsonMembers& json) {
    json("uniqTileBoardModels", uniqTileBoardModels)("duration", duration)("isTimer", isTimer);
  }
};

/// A board of a daily puzzle or a match: a layout and a difficulty, from which its kinds follow.
struct BoardModel {
  int id = 0;
  int dif = 0;

  void Members(JsonMembers& json) { json("id", id)("dif", dif); }
};

/// Up to level `untilLevel`, every `afterNStartDecrease` failed tries take `decreaseUniqTileBy`
/// kinds away, at most `maxDecreaseStep` times.
struct UniqTileAdjusterConfigStep {
  int untilLevel = 0;
  int decreaseUniqTileBy = 0;
  int afterNStartDecrease = 0;
  int maxDecreaseStep = 0;

  void Members(JsonMembers& json) {
    json("untilLevel", untilLevel)("decreaseUniqTileBy", decreaseUniqTileBy);
    json("afterNStartDecrease", afterNStartDecrease)("maxDecreaseStep", maxDecreaseStep);
  }
};

struct UniqTileAdjusterConfigDataModel {
  bool enabled = true;
  std::vector<UniqTileAdjusterConfigStep> uniqTileAdjusterSteps;

  void Members(JsonMembers& json) {
    json("enabled", enabled)("uniqTileAdjusterSteps", uniqTileAdjusterSteps);
  }
};

namespace LevelNS {

struct LevelModel {
  std::vector<BoardModel> boardModels;
  int duration = 0;
  bool isTimer = false;

  void Members(JsonMembers& json) {
    json("boardModels", boardModels)("duration", duration)("isTimer", isTimer);
  }
};

struct DailyQuestModel {
  int id = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  LevelModel levelModel;

  void Members(JsonMembers& json) {
    json("id", id)("day", day)("month", month)("year", year)("levelModel", levelModel);
  }
};

struct MonthlyQuestModel {
  std::vector<DailyQuestModel> dailyQuests;
  bool isTimerOn = false;

  void Members(JsonMembers& json) { json("dailyQuests", dailyQuests)("isTimerOn", isTimerOn); }
};

}  // namespace LevelNS
}  // namespace pellora::Core::GameLoop

namespace pellora {
using Core::GameLoop::BoardModel;
using Core::GameLoop::UniqTileAdjusterConfigDataModel;
using Core::GameLoop::UniqTileAdjusterConfigStep;
using Core::GameLoop::UniqTileCountBoardModel;
using Core::GameLoop::UniqTileCountLevelModel;
using Core::GameLoop::LevelNS::DailyQuestModel;
using Core::GameLoop::LevelNS::LevelModel;
using Core::GameLoop::LevelNS::MonthlyQuestModel;
}  // namespace pellora
