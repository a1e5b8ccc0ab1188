#include "state/config/model_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/json.h"
#include "engine/gfx/sprite.h"
#include "engine/rig/rig_definition.h"
#include "foundation/extensions/resource_extension.h"
#include "puzzle/rules/advance_board_layout_data.h"

namespace pellora::check {
namespace {

/// The first level list is walked by the level number modulo its length less ten: the first ten
/// levels are never repeated, and at least one more is needed to repeat.
constexpr std::size_t kFewestFirstLevels = 11;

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

/// The frog's ladder is built whole when its panel opens, at about 5 KB a step: this many take some
/// 100 MB, near all the memory that the game may use, and millions would run out of it.
constexpr int kLongestLadder = 20'000;

/// A prize below 0 would take a balance below 0, and a price below 0 would pay for buying.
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

/// A period shorter than this could end in the frame that starts it, and so start again, with a
/// save, in every frame for ever. No real schedule comes near it, and even a slow frame is shorter.
constexpr double kShortestPeriodSeconds = 1;

void Lasts(double seconds, std::string_view name) {
  Require(seconds >= kShortestPeriodSeconds,
          fmt::format("{} must last at least {} s", name, kShortestPeriodSeconds));
}

constexpr double kSecondsPerHour = 60 * 60;

/// A whole number of hours lasts long enough from 1 on.
void Period(int hours, std::string_view name) { Lasts(hours * kSecondsPerHour, name); }

bool IsWholeNumber(const std::string& text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  return failure == std::errc() && stop == end;
}

std::string ReadAsset(const ResourceFolder& resources, const std::string& path) {
  std::optional<std::string> text = resources.ReadText(path);
  if (!text) throw JsonError(fmt::format("{} is missing from the built assets", path));
  return std::move(*text);
}

/// A journey's theme shows on the collection page and when it is won, and the win makes it the
/// player's choice, which every level and chest reward then draws blurred behind it.
void Theme(int id, Layouts& layouts) {
  layouts.RequireSprite(ResourceExtension::ThemePath(id));
  layouts.RequireSprite(ResourceExtension::ThemeBlurPath(id));
  layouts.RequireSkin(ResourceExtension::kThemeRig, ResourceExtension::ThemeSkin(id));
}

/// A journey's tile kind is dealt in the levels from its step on, where it may be the golden kind
/// and lose its gold part by part.
void TileKind(int id, Layouts& layouts) {
  layouts.RequireSprite(ResourceExtension::TilePath(id));
  for (int part = 0; part < ResourceExtension::kGoldenParts; ++part) {
    layouts.RequireSprite(ResourceExtension::GoldenTilePath(id, part));
  }
}

/// A level is laid out from its first board, and every board from its layout.
void Level(const UniqTileCountLevelModel& level, Layouts& layouts) {
  HasAtLeast(1, level.uniqTileBoardModels, "uniqTileBoardModels");
  for (const auto& board : level.uniqTileBoardModels) layouts.Require(board.id);
}

}  // namespace

void Layouts::Require(int id) {
  if (std::find(sound_.begin(), sound_.end(), id) != sound_.end()) return;
  if (const auto problem = AdvanceBoardLayoutData::FindProblem(id, resources_)) {
    throw JsonError(*problem);
  }
  sound_.push_back(id);
}

void Layouts::RequireSprite(const std::string& path) {
  if (!sprites_) {
    std::set<std::string, std::less<>> names;
    json::Parse(ReadAsset(resources_, std::string(engine::kSpriteManifest)),
                [&](const Json& manifest) {
                  json::WithMember(manifest, "sprites", [&](const Json& sprites) {
                    json::ForEachMember(
                        sprites, [&](const std::string& name, const Json&) { names.insert(name); });
                  });
                });
    sprites_ = std::move(names);
  }
  if (!sprites_->contains(path)) throw JsonError(fmt::format("there is no sprite {}", path));
}

void Layouts::RequireSkin(const std::string& rig, const std::string& skin) {
  auto known = skins_.find(rig);
  if (known == skins_.end()) {
    std::set<std::string, std::less<>> names;
    for (const auto& entry : RigDefinition::Parse(ReadAsset(resources_, rig + ".json")).skins) {
      names.insert(entry.first);
    }
    known = skins_.emplace(rig, std::move(names)).first;
  }
  if (!known->second.contains(skin)) throw JsonError(fmt::format("{} has no skin {}", rig, skin));
}

void PeriodSeconds(const int& seconds, Layouts&) { Lasts(seconds, "it"); }

void PeriodDays(const float& days, Layouts&) { Lasts(days * 24 * kSecondsPerHour, "it"); }

void NonZero(const float& value, Layouts&) { Require(value != 0, "it must not be 0"); }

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
}

void Sharing(const ShareFBModel& model, Layouts&) { Amounts({model.coinPerShare}); }

void MonthBar(const DailyQuestConfigModel& model, Layouts&) {
  for (const auto& step : model.dailyQuestStepRewards) Gifts(step.rewards);
}

void Journey(const ContentChestData& model, Layouts& layouts) {
  for (const auto& block : model.contentChestBlocks) {
    for (const auto& step : block.contentChestBlockSteps) {
      Theme(step.themeId, layouts);
      if (!step.tileList) continue;
      for (const int kind : *step.tileList) TileKind(kind, layouts);
    }
  }
}

void FirstLevels(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts) {
  HasAtLeast(kFewestFirstLevels, levels, "the list");
  Levels(levels, layouts);
}

void Levels(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts) {
  HasAtLeast(1, levels, "the list");
  LevelsIfAny(levels, layouts);
}

void LevelsIfAny(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts) {
  for (const auto& level : levels) Level(level, layouts);
}

void DailyPuzzles(const MonthlyQuestModel& model, Layouts& layouts) {
  // A day without a puzzle of its own, and every match, takes one of the list.
  HasAtLeast(1, model.dailyQuests, "dailyQuests");
  for (const auto& quest : model.dailyQuests) {
    HasAtLeast(1, quest.levelModel.boardModels, "boardModels");
    for (const auto& board : quest.levelModel.boardModels) layouts.Require(board.id);
  }
}

void Adjuster(const UniqTileAdjusterConfigDataModel& model, Layouts&) {
  if (!model.enabled) return;
  // A level takes the first step that lasts until it, so a step is reached only by the levels
  // from 0 that no earlier step lasts until. Such a step divides the tries by this.
  std::int64_t firstLevelLeft = 0;
  for (const auto& step : model.uniqTileAdjusterSteps) {
    if (step.untilLevel < firstLevelLeft) continue;
    AtLeast(1, step.afterNStartDecrease, "afterNStartDecrease");
    firstLevelLeft = std::int64_t{step.untilLevel} + 1;
  }
}

void LevelChest(const CoinChestConfigDataModel& model, Layouts&) {
  // The levels after the first chest are counted modulo it.
  AtLeast(1, model.giftPeriod, "giftPeriod");
  Amounts({model.firstChestCoin, model.firstChestLimitlessLifeDuration, model.minimumGiftBoxCoin});
}

void GoldenQuest(const GoldenTileQuest& model, Layouts&) {
  // The levels are counted modulo it.
  AtLeast(1, model.levelFrequency, "levelFrequency");
  // The quest starts again at its last step, and a step gives its first gift.
  HasAtLeast(2, model.goldenTileQuestSteps, "goldenTileQuestSteps");
  for (const auto& step : model.goldenTileQuestSteps) {
    HasAtLeast(1, step.gifts, "gifts");
    Gifts(step.gifts);
    // It is the length of the quest's bar, and is taken from the tiles that finish the step.
    AtLeast(1, step.targetGoldenTileCount, "targetGoldenTileCount");
  }
}

void Buildings(const std::vector<BuildingConfig>& buildings, Layouts&) {
  for (const auto& building : buildings) {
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
  // Playing on after the time ran out pays for this much time. Below a second, the offer would
  // read "+0" and the clock run out again at once; with none, it would stand at 00:00 and the
  // level never end on time again.
  Lasts(model.MoreTimeInSeconds, "MoreTimeInSeconds");
  // The levels that hide Next are counted modulo it.
  if (model.ExitHomeOnGoldenReward) return;
  AtLeast(1, model.LevelHideContinueInterval, "LevelHideContinueInterval");
}

void TimedReward(const TimedRewardModel& model, Layouts&) {
  // The button adds the win's coins times one less than it, so below 1 it would take coins back.
  if (model.isWinEarningRewardedOn) {
    AtLeast(1, model.winEarningRewardedCoeff, "winEarningRewardedCoeff");
  }
  // Both count wins modulo themselves.
  if (model.rewardInterEnable) AtLeast(1, model.rewardInterFrequent, "rewardInterFrequent");
  if (model.noThankEnable) AtLeast(1, model.noThankFrequent, "noThankFrequent");
}

void PiggyBank(const PiggyBankDataModel& model, Layouts&) {
  Amounts({model.eachLevelGainedCoin});
  for (const auto& point : model.piggyBankProgressPoints) Amounts({point.coinAmount});
  Offer(model.piggyBankInAppModel);
  // The bank's bar is as long as its capacity, whenever the bank can be opened.
  if (model.enabled || model.showAtSessionStartIfItIsPurchasable ||
      model.showAtLobbyIfItIsPurchasable || model.showOnLevelWonFrequency != 0) {
    Require(model.GetMaxCoin() >= 1, "the capacity, the third progress point, must be at least 1");
  }
  // Arrivals home are counted modulo it.
  if (!model.enabled || !model.showAtLobbyIfItIsPurchasable) return;
  AtLeast(1, model.showAtLobbyFrequency, "showAtLobbyFrequency");
}

void Sale(const IAPSaleModel& model, Layouts&) {
  // A sale of no length is never open. One that is open at all would end in the frame it opens.
  const double length = model.SaleDurationAsHours;
  if (length > 0) Lasts(length * kSecondsPerHour, "a sale");
  // The next sale starts the whole hours of the gap after the end is noticed, and its end is
  // noticed when it has lasted its length from there. Sooner than a period could last, it would
  // end, and be saved, in every frame.
  Lasts((model.GapHours() + std::max(length, 0.0)) * kSecondsPerHour,
        "a sale and the gap before it together");
  // Below 0 a bundle bought in a sale would take coins.
  Require(model.SalePromotion >= 0, "SalePromotion must not be negative");
}

void WinStreak(const WinStreakModel& model, Layouts&) {
  if (!model.enabled) return;
  Period(model.durationInHours, "durationInHours");
  // The steps repeat with the period of the largest, which they are counted modulo.
  const auto largest = std::max_element(
      model.streakRewards.begin(), model.streakRewards.end(),
      [](const auto& left, const auto& right) { return left.first < right.first; });
  Require(largest != model.streakRewards.end() && largest->first >= 1,
          "streakRewards must name a step from 1 on");
  for (const auto& entry : model.streakRewards) Gifts(entry.second);
}

void WeeklyPrizes(const WeekScoreRewardModel& model, Layouts&) {
  // Every rank up to 50 has the prize of its bucket.
  for (const char* bucket : {"1", "2", "3", "10", "50"}) {
    Require(model.rewards.contains(bucket), fmt::format(R"(rewards must hold "{}")", bucket));
  }
  for (const auto& entry : model.rewards) Gifts(entry.second);
}

void LuckyChain(const LuckyWinChainConfigDataModel& model, Layouts& layouts) {
  if (!model.enabled) return;
  Period(model.durationInHours, "durationInHours");
  for (const auto& step : model.luckyWinChainSteps) {
    Level(step.uniqTileCountLevelModel, layouts);
    Gifts(step.giftList);
    if (step.inAppModel) Offer(*step.inAppModel);
  }
}

void FrogEvent(const FrogEventDataModel& model, Layouts&) {
  if (!model.enabled) return;
  Period(model.durationInHour, "durationInHour");
  Require(model.length <= kLongestLadder, fmt::format("length must be at most {}", kLongestLadder));
  // A step beyond either list takes its last entry.
  HasAtLeast(1, model.rewards, "rewards");
  HasAtLeast(1, model.costs, "costs");
  for (const auto& gifts : model.rewards) Gifts(gifts);
  if (model.endBonus) Amounts({model.endBonus->amount});
  for (const int cost : model.costs) Amounts({cost});
}

}  // namespace pellora::check
