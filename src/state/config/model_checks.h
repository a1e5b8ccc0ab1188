#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "state/config/remote_config_manager.h"

/// What the game cannot do without in a remote value, beyond its shape. A value is refused only
/// where using it would crash, divide by zero, read past the end of a list, end a period in the
/// frame that starts it (one shorter than a second), take a balance or a count below 0, deal or
/// grant what the built assets have no picture of, or break a rule that its feature states;
/// anything else, however odd, is the configuration's own choice. Each check throws `JsonError`
/// with the reason. Little is asked of a feature that is switched off, so that `{"enabled": false}`
/// is enough to do that.
namespace pellora::check {

/// Tries each layout once, however many levels name it. Also reads, once and only when asked, the
/// names of the built sprites and of the skins of the rigs, for the values that name a picture.
class Layouts {
 public:
  explicit Layouts(const ResourceFolder& resources) : resources_(resources) {}

  void Require(int id);
  void RequireSprite(const std::string& path);
  void RequireSkin(const std::string& rig, const std::string& skin);

 private:
  const ResourceFolder& resources_;
  std::vector<int> sound_;
  std::optional<std::set<std::string, std::less<>>> sprites_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> skins_;
};

void NonZero(const float& value, Layouts&);
/// A period that starts again when it ends, long enough not to end in the frame that starts it.
void PeriodSeconds(const int& seconds, Layouts&);
void PeriodDays(const float& days, Layouts&);

void Amount(const int& value, Layouts&);
void Economy(const CoinEconomyModel& model, Layouts&);
void Offers(const OrderedMap<std::string, InAppPurchaseInfo>& offers, Layouts&);
void DecorTutorial(const DecorTutorialConfigModel& model, Layouts&);
void LivesForAd(const RefillLifeModel& model, Layouts&);
void ShufflesForAd(const ShuffleConfigModel& model, Layouts&);
void Sharing(const ShareFBModel& model, Layouts&);
void MonthBar(const DailyQuestConfigModel& model, Layouts&);
void Journey(const ContentChestData& model, Layouts& layouts);

void FirstLevels(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts);
void Levels(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts);
/// As `Levels`, for a list that may be empty because nothing walks it.
void LevelsIfAny(const std::vector<UniqTileCountLevelModel>& levels, Layouts& layouts);
void DailyPuzzles(const MonthlyQuestModel& model, Layouts& layouts);
void Adjuster(const UniqTileAdjusterConfigDataModel& model, Layouts&);

void LevelChest(const CoinChestConfigDataModel& model, Layouts&);
void GoldenQuest(const GoldenTileQuest& model, Layouts&);
void Buildings(const std::vector<BuildingConfig>& buildings, Layouts&);

void PlayOn(const PlayOnModel& model, Layouts&);
void TimedReward(const TimedRewardModel& model, Layouts&);
void PiggyBank(const PiggyBankDataModel& model, Layouts&);
void Sale(const IAPSaleModel& model, Layouts&);

void WinStreak(const WinStreakModel& model, Layouts&);
void WeeklyPrizes(const WeekScoreRewardModel& model, Layouts&);
void LuckyChain(const LuckyWinChainConfigDataModel& model, Layouts& layouts);
void FrogEvent(const FrogEventDataModel& model, Layouts&);

}  // namespace pellora::check
