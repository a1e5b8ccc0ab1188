#pragma once

#include <string>
#include <vector>

#include "state/models/ad_models.h"
#include "state/models/chest_models.h"
#include "state/models/decor_models.h"
#include "state/models/event_models.h"
#include "state/models/play_models.h"
#include "state/models/prompt_models.h"
#include "state/models/quest_models.h"
#include "state/models/shop_models.h"

namespace pellora {

/// Every tunable number and model of the game, but for the levels, which `PlayerPref` holds. A
/// model is never absent, and what config/model_checks.cpp asks of it can be relied on.
struct RemoteConfigManager {
  /// The configuration in force. A reload puts another in its place and leaves this one as it is,
  /// so a reference to any part of it holds for as long as the application runs. Only tests write
  /// to it.
  static RemoteConfigManager& Instance();

  static void PutInForce(RemoteConfigManager config);

  int RemoteConfigId = 0;
  int MinLevelShowAds = 0;
  int MaxLife = 0;
  int TimePerLifeSeconds = 0;
  float GoldenTileQuestDurationAsDay = 0;
  int ExtraTileCount = 0;
  float TileVelocity = 0;
  int DiamondWinEarning = 0;
  bool PaintTutorialEnable = false;
  bool RewardUnlockPreviousDailyQuestEnable = false;

  Velkin::Model::IAPSaleModel IAPSaleModel;
  Velkin::Model::DecorTutorialConfigModel DecorTutorialConfigModel;
  GoldenTileQuest GoldenTileQuestConfig;
  OrderedMap<std::string, InAppPurchaseInfo> InAppPurchaseConfig;
  Velkin::Model::AdjustModel AdjustModel;
  ContentChestData ContentChestDataConfig;
  Velkin::Model::CoinEconomyModel CoinEconomyModel;
  std::vector<BuildingConfig> BuildingConfigModels;
  Velkin::Model::CoinChestConfigDataModel CoinChestConfigDataModel;
  Velkin::Model::PlayOnModel PlayOnModel;
  Velkin::Model::InterstitialModel InterstitialModel;
  Velkin::Model::TimedRewardModel TimedRewardModel;
  Velkin::Model::DailyQuestConfigModel DailyQuestConfigModel;
  Velkin::Model::PiggyBankDataModel PiggyBankDataModel;
  std::vector<PushNotificationModel> PushNotificationModels;
  Velkin::Model::LuckyWinChainConfigDataModel LuckyWinChainConfigDataModel;
  Velkin::Model::PlayOnAdsModel PlayOnAdsModel;
  Velkin::Model::AnimationTimeModel AnimationTimeModel;
  Velkin::Model::RefillLifeModel RefillLifeModel;
  Velkin::Model::WinStreakModel WinStreakModel;
  Velkin::Model::ShuffleConfigModel ShuffleConfigModel;
  Velkin::Model::WinStreakX2ConfigModel WinStreakX2ConfigModel;
  Velkin::Model::ShuffleAlgoModel ShuffleAlgoModel;
  Velkin::Model::RateUsModel RateUsModel;
  Velkin::Model::FrogEventDataModel FrogEventDataModel;
  Velkin::Model::ShortNameModel ShortNameModel;
  Velkin::Model::LeaderboardDataModel LeaderboardDataModel;
  Velkin::Model::ShareFBModel ShareFBModel;
  Velkin::Model::ForceUpdateModel ForceUpdateModel;
  Velkin::Model::BannerModel BannerModel;
  Velkin::Model::WeekScoreRewardModel WeekScoreRewardModel;
};

}  // namespace pellora
