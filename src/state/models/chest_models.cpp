/*
 * Binds the level chest and the journey to their JSON keys, from the whole journey down through
 * its blocks to single steps. The reward rules work directly on these values, so a changed number
 * moves the levels at which chests open.
 */
#include "state/models/chest_models.h"

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void CoinChestConfigDataModel::Members(JsonMembers& json) {
  json("giftPeriod", giftPeriod);
  // A level despite its name: with 10 here and a `giftPeriod` of 5, chests open at 10, 15 and 20.
  json("firstGiftPeriod", firstGiftPeriod);
  json("firstChestCoin", firstChestCoin);
  json("firstChestLimitlessLifeDuration", firstChestLimitlessLifeDuration);
  json("minimumGiftBoxCoin", minimumGiftBoxCoin);
  json("targetPlayerCoin", targetPlayerCoin);
  json("shuffleRatio", shuffleRatio);
  json("undoRatio", undoRatio);
  json("superUndoRatio", superUndoRatio);
  json("shuffleCount", shuffleCount);
  json("undoCount", undoCount);
  json("superUndoCount", superUndoCount);
  json("Version", version);
}

void GiftData::Members(JsonMembers& json) {
  json("amount", amount);
  json("type", type);
  json("giftType", giftType);
}

void OffSeasonConfig::Members(JsonMembers& json) {
  json("chestPeriod", chestPeriod);
  json("giftData", giftData);
}

void ContentChestBlockStep::Members(JsonMembers& json) {
  // A length, not a level, so changing it shifts the chest of every later step too.
  json("levelCount", levelCount);
  json("themeId", themeId);
  json("lotusAmount", lotusAmount);
  json("tileList", tileList);
}

void ContentChestBlock::Members(JsonMembers& json) {
  json("collectionDisplayName", collectionDisplayName);
  json("collectionBackGroundColor", collectionBackGroundColor);
  json("contentChestBlockSteps", contentChestBlockSteps);
}

void ContentChestData::Members(JsonMembers& json) {
  // Order matters, because step lengths are summed from the first block on.
  json("contentChestBlocks", contentChestBlocks);
  json("offSeasonConfig", offSeasonConfig);
  json("giftData", giftData);
  json("Version", Version);
}

}  // namespace pellora::Velkin::Model
