/*
 * Works out what the level, journey and streak chests hold, and adds rewards to the player's
 * balances. Level and journey chests are also kept in one `LastChests`, rewritten by each query
 * and readable through its accessors afterwards. A chest that is won but not yet opened waits in
 * `OwedChest` until `SettleOwedChest` passes its rewards to `GrantReward`. Saving is left to the
 * caller.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "foundation/constants.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "state/ui_owner.h"

namespace pellora::AppUtils {
namespace {

// The accessors hand out references into this, so the next query changes what a holder of such a
// reference sees.
struct LastChests {
  Rewards level;
  Rewards journey;
};

RewardInfo RandomTool() {
  constexpr int kTools[] = {GiftType::SuperUndo, GiftType::Undo, GiftType::Shuffle};
  return {.type = kTools[SharedRandom().Next(std::size(kTools))], .amount = 1};
}

// The total runs on across blocks: steps of 5 and 10 levels, then one of 10 in the next block, end
// at levels 5, 15 and 25. Level 12 ends none and gives null. The result points into the
// configuration and is not owned by the caller.
const ContentChestBlockStep* JourneyStepEndingAt(int level) {
  std::int64_t end = 0;
  for (const auto& block :
       RemoteConfigManager::Instance().ContentChestDataConfig.contentChestBlocks) {
    for (const auto& step : block.contentChestBlockSteps) {
      end += step.levelCount;
      if (end == level) return &step;
    }
  }
  return nullptr;
}

std::optional<RewardTarget> TargetOf(int giftType) {
  switch (giftType) {
    case GiftType::InfinityLive:
      return RewardTarget::LifeIcon;
    case GiftType::Coin:
      return RewardTarget::CoinIcon;
    case GiftType::Diamond:
      return RewardTarget::DiamondIcon;
    case GiftType::Golden:
      return RewardTarget::GoldenQuestButton;
    case GiftType::Undo:
    case GiftType::Shuffle:
    case GiftType::SuperUndo:
      return RewardTarget::TopBar;
    default:
      return std::nullopt;
  }
}

}  // namespace

Rewards& levelChestReward() { return AppLocal<LastChests>().level; }

Rewards& journeyChestReward() { return AppLocal<LastChests>().journey; }

// With a first level of 10 and a period of 5, level 10 gives the first chest and levels 15 and 20
// give later ones. The returned list is a copy, so clearing the shared one does not affect it.
std::optional<Rewards> GetRewardsInLevelChest() {
  const auto& model = RemoteConfigManager::Instance().CoinChestConfigDataModel;
  const std::int64_t sinceFirst =
      std::int64_t{PlayerPref::Instance().Level} - model.firstGiftPeriod;
  Rewards& chest = levelChestReward();
  // Filled before the test below, so a booster is drawn from the shared generator even when no
  // chest is due.
  chest = {{.type = GiftType::Coin}, RandomTool()};
  if (sinceFirst < 0 || sinceFirst % model.giftPeriod != 0) return std::nullopt;

  if (sinceFirst == 0) {
    chest.front().amount = model.firstChestCoin;
    chest.push_back(
        {.type = GiftType::InfinityLive, .amount = model.firstChestLimitlessLifeDuration});
  } else {
    chest.front().amount = model.minimumGiftBoxCoin;
  }
  return chest;
}

void ResetRewardInLevelChest() { levelChestReward().clear(); }

std::optional<Rewards> GetRewardInJourneyChest() {
  Rewards& chest = journeyChestReward();
  chest.clear();
  const ContentChestBlockStep* step = JourneyStepEndingAt(PlayerPref::Instance().Level);
  if (!step) return std::nullopt;

  return chest = PrizesOf(*step);
}

// Yields an empty list for a step with neither theme nor tiles, so a journey chest can be due and
// still hold nothing.
Rewards PrizesOf(const ContentChestBlockStep& step) {
  Rewards prizes;
  if (step.themeId != 0) prizes.push_back({.themeId = step.themeId});
  if (step.tileList) {
    for (const int kind : *step.tileList) prizes.push_back({.tileId = kind});
  }
  return prizes;
}

// Steps are looked up by their number from 1. With a period of 10, index 2 finds entry 3, index 9
// leaves a remainder of 0 and so finds entry 10, and index 10 starts again at entry 1.
std::optional<Rewards> GetRewardWinstreak(int index) {
  const int period = MaxWinStreak();
  if (period == 0) return std::nullopt;
  const int rest = static_cast<int>((std::int64_t{index} + 1) % period);
  const auto* entries =
      RemoteConfigManager::Instance().WinStreakModel.streakRewards.Find(rest == 0 ? period : rest);
  if (!entries || entries->empty()) return std::nullopt;

  Rewards chest;
  for (const auto& entry : *entries)
    chest.push_back({.type = entry.giftType, .amount = entry.amount});
  return chest;
}

// The highest step number that has an entry, not the number of entries: chests at 3, 5 and 10 give
// 10.
int MaxWinStreak() {
  int largest = 0;
  for (const auto& entry : RemoteConfigManager::Instance().WinStreakModel.streakRewards) {
    largest = std::max(largest, entry.first);
  }
  return largest;
}

Vec2 GetTargetPosition(int giftType) {
  const UiOwner* ui = UiOwner::Find();
  const auto target = TargetOf(giftType);
  return ui && target ? ui->PositionOf(*target) : Vec2{};
}

// A type without a case here, such as `GiftType::Golden`, changes no balance.
void GrantReward(const RewardInfo& reward, GrantOptions options) {
  auto& player = PlayerPref::Instance();
  switch (reward.type) {
    case GiftType::Undo:
      AddTo(player.Undo, reward.amount);
      break;
    case GiftType::Shuffle:
      AddTo(player.Shuffle, reward.amount);
      break;
    case GiftType::SuperUndo:
      AddTo(player.SuperUndo, reward.amount);
      break;
    case GiftType::InfinityLive:
      AddTo(player.InfinityLifeDuration, reward.amount);
      // A running period keeps its start and only grows: 1800 seconds followed by 3600 make 5400
      // from the first start.
      if (player.TimeStartInfinityLife == 0)
        player.TimeStartInfinityLife = GetCurrentMilliseconds();
      break;
    case GiftType::Coin:
      options.reportBalances ? player.AddCoin(reward.amount) : AddTo(player.Coin, reward.amount);
      if (options.countCollected) AddTo(player.CollectedCoin, reward.amount);
      break;
    case GiftType::Diamond:
      options.reportBalances ? player.AddDiamond(reward.amount)
                             : AddTo(player.Diamond, reward.amount);
      if (options.countCollected) AddTo(player.CollectedDiamond, reward.amount);
      break;
    default:
      break;
  }
}

void OweChest(Rewards chest) {
  // An earlier chest is granted first, because the assignment below would otherwise discard it.
  SettleOwedChest();
  PlayerPref::Instance().OwedChest = std::move(chest);
}

bool SettleOwedChest() {
  // The chest is taken out before it is granted, so a second call finds nothing and cannot grant
  // it twice.
  const Rewards chest = std::exchange(PlayerPref::Instance().OwedChest, {});
  for (const RewardInfo& reward : chest) {
    GrantReward(reward, {.countCollected = true, .reportBalances = true});
  }
  return !chest.empty();
}

}  // namespace pellora::AppUtils
