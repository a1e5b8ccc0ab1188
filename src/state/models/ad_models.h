#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "state/models/model.h"

namespace pellora::Velkin::Model {

/// What is reported to the attribution service.
struct AdjustModel {
  float iapRatio = 0.75f;  ///< Not read.
  float adRatio = 0.95f;   ///< The factor on ad revenue.
  OrderedMap<std::string, std::string> event2Tokens;

  std::optional<std::string> GetEventToken(const std::string& eventName) const;

  void Members(JsonMembers& json);
};

struct InterstitialModel {
  /// Levels to play in one run before any interstitial, by launch; the last entry goes on holding.
  std::vector<int> doNotShowInterUntilPlayNLevelBySessions;
  int FirstInterLevel = 0;
  std::vector<int> types;  ///< The `AdsType` placements that are allowed.
  int interval = 0;        ///< Seconds between two.
  int FirstBannerLevel = 0;

  bool HasType(int type) const;

  void Members(JsonMembers& json);
};

struct BannerModel {
  bool enabled = false;
  bool isAdaptive = false;

  void Members(JsonMembers& json);
};

/// Multiplying a win's coins by an ad, and the countdown that starts that ad by itself.
struct TimedRewardModel {
  bool isWinEarningRewardedOn = false;
  int winEarningRewardedCoeff = 0;
  int winEarningRewardedCooldownTimeInMinutes = 0;
  int rewardInterLevel = 0;
  int rewardInterFrequent = 0;
  int rewardInterCountDown = 0;
  int rewardInterCountDownAdd = 0;
  bool rewardInterEnable = false;
  int noThankFrequent = 0;
  bool noThankEnable = false;
  int rewardInterNoAdsAdd = 3;

  void Members(JsonMembers& json);
};

/// Playing on by an ad.
struct PlayOnAdsModel {
  static constexpr int DAILY_QUEST_DISABLE = 0;
  static constexpr int DAILY_QUEST_OUT_OF_SPACE = 1;
  static constexpr int DAILY_QUEST_OUT_OF_TIME = 2;

  bool enable = false;
  int minCoin = 0;
  int maxCoin = 0;
  int minLevel = 0;
  int maxLevel = 0;
  int dailyQuestType = 0;  ///< A mask of the bits above.
  int duration = 0;        ///< Seconds between two uses.
  int maxPerDay = 0;

  void Members(JsonMembers& json);
};

/// Lives for an ad.
struct RefillLifeModel {
  bool enable = false;
  int maxPerDay = 0;
  int amount = 0;
  int maxCoin = 0;
  int minCoin = 0;
  int maxLevel = 0;
  int minLevel = 0;
  int duration = 0;  ///< Seconds between two uses.

  void Members(JsonMembers& json);
};

/// Shuffles for an ad.
struct ShuffleConfigModel {
  bool enabled = false;
  int firstLevelToShow = 0;
  int version = 0;  ///< Not read.
  int videoRewardsAmount = 0;
  int maxPerDay = 0;
  int duration = 0;  ///< Seconds between two uses.
  float delayShowBtnClosePopup = 0;

  void Members(JsonMembers& json);
};

/// Doubling a chest by an ad.
struct WinStreakX2ConfigModel {
  bool enabled = false;
  int firstLevelToShow = 0;
  int minCoin = 0;
  int maxCoin = 0;
  int maxPerDay = 0;
  int duration = 0;  ///< Seconds between two uses.
  int version = 0;   ///< Not read.

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
