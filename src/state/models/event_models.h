#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "puzzle/rules/level_models.h"
#include "state/models/chest_models.h"
#include "state/models/reward_info.h"
#include "state/models/shop_models.h"

namespace pellora::Velkin::Model {

/// The weekly prize is granted by `type`; everything else goes by `giftType`.
struct WinStreakReward {
  int amount = 0;
  int type = 0;
  int giftType = 0;

  void Members(JsonMembers& json);
};

struct WinStreakModel {
  bool enabled = false;
  int firstLevelToShow = 0;
  bool infoPopUpEnabled = false;  ///< The Play button shows the path first.
  int durationInHours = 0;

  /// By step, from 1. The table repeats with the period of its largest key.
  OrderedMap<int, std::vector<WinStreakReward>> streakRewards;
  int Version = 0;  ///< Not read.

  void Members(JsonMembers& json);
};

struct WeekScoreRewardModel {
  /// By the last rank of each bucket: "1", "2", "3", "10" and "50".
  OrderedMap<std::string, std::vector<WinStreakReward>> rewards;

  void Members(JsonMembers& json);
};

/// The ladder of matches against the bot. Times are in seconds.
struct FrogEventDataModel {
  bool enabled = false;
  int firstLevelToShow = 0;
  int durationInHour = 0;
  int length = 0;  ///< Steps, both lands included.
  int maxTimeMatching = 0;
  int minTimeMatching = 0;
  float minAITime = 0;
  float maxAITime = 0;
  float scoreAITime = 0;            ///< The bot's longest wait when it can score.
  std::vector<float> aiDifficults;  ///< By step: the factor on the player's time per move.
  std::vector<int> aiShuffleRates;  ///< By step: the percent chance of a shuffle when stuck.
  std::vector<std::vector<RewardInfo>> rewards;  ///< By step.
  std::vector<int> costs;                        ///< Coins, by how often the ladder was started.
  std::optional<RewardInfo> endBonus;

  void Members(JsonMembers& json);
};

/// A step pays its offer when it has one, and its gifts otherwise.
struct LuckyWinChainStep {
  std::optional<InAppPurchaseInfo> inAppModel;
  UniqTileCountLevelModel uniqTileCountLevelModel;
  std::vector<GiftData> giftList;

  void Members(JsonMembers& json);
};

struct LuckyWinChainConfigDataModel {
  bool enabled = false;
  int firstLevelToShow = 0;
  std::vector<LuckyWinChainStep> luckyWinChainSteps;
  int durationInHours = 0;

  void Members(JsonMembers& json);
};

/// The names of the bots.
struct ShortNameModel {
  std::vector<std::string> names;

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
