#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/models/model.h"

namespace pellora::Velkin::Model {

/// The level chest.
struct CoinChestConfigDataModel {
  int giftPeriod = 0;       ///< Levels between two chests.
  int firstGiftPeriod = 0;  ///< The level of the first.
  int firstChestCoin = 0;
  int firstChestLimitlessLifeDuration = 0;  ///< Seconds.
  int minimumGiftBoxCoin = 0;               ///< The coins of every later chest.

  // Not read.
  int targetPlayerCoin = 0;
  int shuffleRatio = 0;
  int undoRatio = 0;
  int superUndoRatio = 0;
  int shuffleCount = 0;
  int undoCount = 0;
  int superUndoCount = 0;
  int version = 0;

  void Members(JsonMembers& json);
};

struct GiftData {
  int amount = 0;
  int type = 0;  ///< Not read.
  int giftType = 0;

  void Members(JsonMembers& json);
};

struct OffSeasonConfig {
  int chestPeriod = 0;
  GiftData giftData;

  void Members(JsonMembers& json);
};

/// A step of the journey. Its chest opens at the sum of `levelCount` over all steps up to it.
struct ContentChestBlockStep {
  int levelCount = 0;
  int themeId = 0;                           ///< 0 wins no theme.
  int lotusAmount = 0;                       ///< Not read.
  std::optional<std::vector<int>> tileList;  ///< Without one, the kinds in play stay as they are.

  void Members(JsonMembers& json);
};

struct ContentChestBlock {
  std::string collectionDisplayName;
  int collectionBackGroundColor = 0;  ///< Not read.
  std::vector<ContentChestBlockStep> contentChestBlockSteps;

  void Members(JsonMembers& json);
};

/// The journey, on which themes and tile kinds are won.
struct ContentChestData {
  std::vector<ContentChestBlock> contentChestBlocks;

  // Not read.
  OffSeasonConfig offSeasonConfig;
  GiftData giftData;
  int Version = 0;

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
