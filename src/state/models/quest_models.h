#pragma once

#include <vector>

#include "state/models/model.h"

namespace pellora::Velkin::Model {

struct GoldenQuestGift {
  int amount = 0;
  int type = 0;  ///< Not read.
  int giftType = 0;

  void Members(JsonMembers& json);
};

struct GoldenTileQuestStep {
  int tileType = 0;  ///< Not read.
  int targetGoldenTileCount = 0;
  std::vector<GoldenQuestGift> gifts;  ///< Only the first is granted.

  void Members(JsonMembers& json);
};

struct GoldenTileQuest {
  int firstLevelToShow = 0;
  int levelFrequency = 0;  ///< Every so many levels has golden tiles.

  /// Reaching the last step restarts the quest, so that one is never filled.
  std::vector<GoldenTileQuestStep> goldenTileQuestSteps;

  // Not read.
  bool enable = false;
  int goldMeltingStep = 0;
  int targetQuestDurationAsDays = 0;
  bool shouldMeltGoldenTileIfClickedTileIsGolden = false;
  int version = 0;

  void Members(JsonMembers& json);
};

struct DailyQuestReward {
  int giftType = 0;
  int amount = 0;

  void Members(JsonMembers& json);
};

/// A milestone of the month bar, reached with `count` daily wins.
struct DailyQuestStepReward {
  int count = 0;
  std::vector<DailyQuestReward> rewards;

  void Members(JsonMembers& json);
};

struct DailyQuestConfigModel {
  int firstLevelToShow = 0;
  std::vector<DailyQuestStepReward> dailyQuestStepRewards;

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
