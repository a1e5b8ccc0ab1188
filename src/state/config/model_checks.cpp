#include "state/config/model_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/json.h"
#include "puzzle/rules/advance_board_layout_data.h"

namespace pellora::check {
namespace {

/// Ten levels open the game, and at least one more is needed to repeat.
constexpr std::size_t kFewestFirstLevels = 11;

/// Every step of the frog's ladder is built at once.
constexpr int kLongestLadder = 200;

/// The player waits for an animation or a search, with no way out.
constexpr int kLongestWaitSeconds = 60;

void Require(bool holds, std::string_view rule) {
  if (!holds) throw JsonError(std::string(rule));
}

void AtLeast(int least, int value, std::string_view name) {
  if (value < least) throw JsonError(fmt::format("{} must be at least {}", name, least));
}

template <class List>
void HasAtLeast(std::size_t least, const List& list, std::string_view name) {
  if (list.size() < least) throw JsonError(fmt::format("{} must hold at least {}", name, least));
}

/// A negative prize would take a balance below zero, and a negative price would pay.
void Amounts(std::initializer_list<int> amounts) {
  Require(std::min(amounts) >= 0, "an amount or a price must not be negative");
}

template <class List>
void Gifts(const List& gifts) {
  for (const auto& gift : gifts) Amounts({gift.amount});
}

void Offer(const InAppPurchaseInfo& offer) {
  Amounts({offer.coin, offer.diamond, offer.superUndo, offer.undo, offer.shuffle, offer.life});
}

template <class Number>
void Waits(std::initializer_list<Number> seconds) {
  Require(std::min(seconds) >= 0 && std::max(seconds) <= kLongestWaitSeconds,
          fmt::format("a wait must be from 0 to {} seconds", kLongestWaitSeconds));
}

bool IsWholeNumber(const std::string& text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  return failure == std::errc() && stop == end;
}

void Level(const UniqTileCountLevelModel& level, Layouts& layouts) {
  HasAtLeast(1, level.uniqTileBoardModels, "uniqTileBoardModels");
  if (level.isTimer) AtLeast(1, level.duration, "the duration of a timed level");
  for (const auto& board : level.uniqTileBoardModels) {
    AtLeast(1, board.uniqTileCount, "uniqTileCount");
    layouts.Require(board.id);
  }
}

}  // namespace

void Layouts::Require(int id) {
  if (std::find(sound_.begin(), sound_.end(), id) != sound_.end()) return;
  if (const auto problem = AdvanceBoardLayoutData::FindProblem(id, resources_)) {
    throw JsonError(*problem);
  }
  sound_.push_back(id);
}

void Positive(const int& value, Layouts&) { Require(value > 0, "it must be above 0"); }

void Positive(const float& value, Layouts&) { Require(value > 0, "it must be above 0"); }

void Amount(const int& value, Layouts&) { Amounts({value}); }

void Economy(const CoinEconomyModel& model, Layouts&) {
  Amounts({model.CoinWinEarning, model.ShufflePrice, model.UndoPrice, model.SuperUndoPrice,
           model.RefillPrice, model.ContinuePrice, model.InitialCoinCount,
           model.DailyQuestWinCoinAmount, model.DailyQuestWinLotusAmount, model.CoinUnlockDaily});
}

void Offers(const OrderedMap<std::string, InAppPurchaseInfo>& offers, Layouts&) {
  for (const auto& entry : offers) Offer(entry.second);
}

void DecorTutorial(const DecorTutorialConfigModel& model, Layouts&) {
  Amounts({model.freeDiamond});
}

void LivesForAd(const RefillLifeModel& model, Layouts&) { Amounts({model.amount}); }

void ShufflesForAd(const ShuffleConfigModel& model, Layouts&) {
  Amounts({model.videoRewardsAmount});
  Waits({model.delayShowBtnClosePopup});
}

void Sharing(const ShareFBModel& model, Layouts&) { Amounts({model.coinPerShare}); }

void AnimationTimes(const AnimationTimeModel& model, Layouts&) {
  Waits({model.animTimeOpenChestReward, model.animTimeHomeReward, model.animTimeGoldenTileReward,
         model.animTimeShowBtnClaim, model.animTimeBtnContinue, model.dimmingDuration,
         model.sloganDoneDelayTime, model.paintFadeTime});
}

void FirstLevels(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts) {
  HasAtLeast(kFewestFirstLevels, levels, "the list");
  Levels(levels, layouts);
}

void Levels(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts) {
  HasAtLeast(1, levels, "the list");
  for (const auto& level : levels) Level(level, layouts);
}

void DailyPuzzles(const MonthlyQuestModel& model, Layouts& layouts) {
  HasAtLeast(1, model.dailyQuests, "dailyQuests");
  for (const auto& quest : model.dailyQuests) {
    HasAtLeast(1, quest.levelModel.boardModels, "boardModels");
    if (model.isTimerOn) AtLeast(1, quest.levelModel.duration, "the duration of a timed puzzle");
    for (const auto& board : quest.levelModel.boardModels) {
      AtLeast(0, board.dif, "dif");
      layouts.Require(board.id);
    }
  }
}

void Adjuster(const UniqTileAdjusterConfigDataModel& model, Layouts&) {
  if (!model.enabled) return;
  for (const auto& step : model.uniqTileAdjusterSteps) {
    AtLeast(1, step.afterNStartDecrease, "afterNStartDecrease");
  }
}

void LevelChest(const CoinChestConfigDataModel& model, Layouts&) {
  AtLeast(1, model.giftPeriod, "giftPeriod");
  AtLeast(0, model.firstGiftPeriod, "firstGiftPeriod");
  Amounts({model.firstChestCoin, model.firstChestLimitlessLifeDuration, model.minimumGiftBoxCoin});
}

void Journey(const ContentChestData& model, Layouts&) {
  std::int64_t end = 0;
  std::size_t steps = 0;
  for (const auto& block : model.contentChestBlocks) {
    for (const auto& step : block.contentChestBlockSteps) {
      AtLeast(0, step.levelCount, "levelCount");
      end += step.levelCount;
      ++steps;
    }
  }
  Require(end <= INT32_MAX, "the journey is too long");
  Require(steps > 0, "the journey must have a step");
}

void GoldenQuest(const GoldenTileQuest& model, Layouts&) {
  AtLeast(1, model.levelFrequency, "levelFrequency");
  HasAtLeast(2, model.goldenTileQuestSteps, "goldenTileQuestSteps");
  for (const auto& step : model.goldenTileQuestSteps) {
    AtLeast(1, step.targetGoldenTileCount, "targetGoldenTileCount");
    HasAtLeast(1, step.gifts, "gifts");
    Gifts(step.gifts);
  }
}

void MonthBar(const DailyQuestConfigModel& model, Layouts&) {
  HasAtLeast(1, model.dailyQuestStepRewards, "daily_quest_step_rewards");
  for (const auto& step : model.dailyQuestStepRewards) {
    AtLeast(1, step.count, "count");
    Gifts(step.rewards);
  }
}

void Buildings(const std::vector<BuildingConfig>& buildings, Layouts&) {
  HasAtLeast(1, buildings, "the list");
  for (const auto& building : buildings) {
    HasAtLeast(1, building.item_details, "item_details");
    for (const auto& item : building.item_details) {
      Amounts({item.lotus_per_upgrade});
      Require(std::all_of(item.options.begin(), item.options.end(), IsWholeNumber),
              "a colour option must be a whole number");
    }
  }
}

void PlayOn(const PlayOnModel& model, Layouts&) {
  Amounts({model.PlayOnStepPrice, model.PlayOnMaxPrice, model.MoreTimeStepPrice,
           model.MoreTimeMaxPrice});
  if (model.ExitHomeOnGoldenReward) return;
  AtLeast(1, model.LevelHideContinueInterval, "LevelHideContinueInterval");
}

void TimedReward(const TimedRewardModel& model, Layouts&) {
  // Below 1, watching the ad would take back some of the coins just won.
  if (model.isWinEarningRewardedOn)
    AtLeast(1, model.winEarningRewardedCoeff, "winEarningRewardedCoeff");
  if (model.rewardInterEnable) AtLeast(1, model.rewardInterFrequent, "rewardInterFrequent");
  if (model.noThankEnable) AtLeast(1, model.noThankFrequent, "noThankFrequent");
}

void PiggyBank(const PiggyBankDataModel& model, Layouts&) {
  Amounts({model.eachLevelGainedCoin});
  for (const auto& point : model.piggyBankProgressPoints) Amounts({point.coinAmount});
  Offer(model.piggyBankInAppModel);
  if (!model.enabled || !model.showAtLobbyIfItIsPurchasable) return;
  AtLeast(1, model.showAtLobbyFrequency, "showAtLobbyFrequency");
}

void Sale(const IAPSaleModel& model, Layouts&) {
  // Otherwise a sale would end, and be saved, in every frame.
  Require(model.SaleDurationAsHours > 0 || model.SaleStartsNHoursLater >= 1,
          "a sale or the gap after it must take some time");
  Require(model.SaleStartsNHoursLater >= 0, "SaleStartsNHoursLater must not be negative");
  Require(model.SalePromotion >= 0, "SalePromotion must not be negative");
}

void WinStreak(const WinStreakModel& model, Layouts&) {
  if (!model.enabled) return;
  AtLeast(1, model.durationInHours, "durationInHours");
  HasAtLeast(1, model.streakRewards, "streakRewards");
  for (const auto& entry : model.streakRewards) {
    AtLeast(1, entry.first, "a step of streakRewards");
    Gifts(entry.second);
  }
}

void WeeklyPrizes(const WeekScoreRewardModel& model, Layouts&) {
  for (const char* bucket : {"1", "2", "3", "10", "50"}) {
    Require(model.rewards.contains(bucket), fmt::format(R"(rewards must hold "{}")", bucket));
  }
  for (const auto& entry : model.rewards) Gifts(entry.second);
}

void LuckyChain(const LuckyWinChainConfigDataModel& model, Layouts& layouts) {
  if (!model.enabled) return;
  AtLeast(1, model.durationInHours, "durationInHours");
  for (const auto& step : model.luckyWinChainSteps) {
    Level(step.uniqTileCountLevelModel, layouts);
    Gifts(step.giftList);
    if (step.inAppModel) Offer(*step.inAppModel);
  }
}

void FrogEvent(const FrogEventDataModel& model, Layouts&) {
  if (!model.enabled) return;
  AtLeast(1, model.durationInHour, "durationInHour");
  AtLeast(2, model.length, "length");
  HasAtLeast(1, model.rewards, "rewards");
  HasAtLeast(1, model.costs, "costs");
  Require(model.length <= kLongestLadder, "the ladder is too long");
  for (const auto& gifts : model.rewards) Gifts(gifts);
  if (model.endBonus) Amounts({model.endBonus->amount});
  for (const int cost : model.costs) Amounts({cost});
  Waits({model.minTimeMatching, model.maxTimeMatching});
  Require(model.minAITime <= model.maxAITime, "minAITime must not be above maxAITime");
}

}  // namespace pellora::check
