/*
 * Decides which single way to continue a lost level is offered, and whether lives can be had for
 * an ad. Both ad offers are driven by remote config models, which hold a switch, bounds on coins
 * and level, and a daily allowance. The allowance is consulted last, so the player's stored time
 * and count are handed over only when the other conditions already hold.
 */
#include "level_screen/loss/ad_offers.h"

#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// Whether the player's coins and level lie within the bounds of an ad's model.
template <class Model>
bool IsMeantFor(const Model& model, const PlayerPref& player) {
  // Both ends of each range count as inside: with a maxCoin of 100, a player with exactly 100
  // coins still qualifies and one with 101 does not.
  return player.Coin >= model.minCoin && player.Coin <= model.maxCoin &&
         player.Level >= model.minLevel && player.Level <= model.maxLevel;
}

bool CanPlayOnByAd(GameOverType type, PlayType playType) {
  const auto& model = RemoteConfigManager::Instance().PlayOnAdsModel;
  auto& player = PlayerPref::Instance();
  if (playType == PlayType::PvP || !model.enable) return false;

  // dailyQuestType is a set of flags, one for each kind of loss, so the ad can be on for either,
  // both or neither. A daily puzzle is judged by its flag alone, without the bounds on coins and
  // level.
  const int dailyBit = type == GameOverType::OutOfSpace ? model.DAILY_QUEST_OUT_OF_SPACE
                                                        : model.DAILY_QUEST_OUT_OF_TIME;
  const bool applies = playType == PlayType::DailyQuest ? (model.dailyQuestType & dailyBit) != 0
                                                        : IsMeantFor(model, player);
  return applies && AppUtils::HasDailyAllowance(player.LastPlayOnAds, player.PlayOnAdsCount,
                                                model.duration, model.maxPerDay);
}

}  // namespace

PlayOnType GetPlayOnType(GameOverType type, PlayType playType) {
  // A super undo answers only a lack of space. When time runs out, a player who owns one is still
  // offered the ad or coins.
  if (type == GameOverType::OutOfSpace && PlayerPref::Instance().SuperUndo > 0) {
    return PlayOnType::TYPE_SUPER_UNDO;
  }
  return CanPlayOnByAd(type, playType) ? PlayOnType::TYPE_ADS : PlayOnType::TYPE_COIN;
}

bool IsFreeEnable() {
  const auto& model = RemoteConfigManager::Instance().RefillLifeModel;
  auto& player = PlayerPref::Instance();
  return model.enable && IsMeantFor(model, player) &&
         AppUtils::HasDailyAllowance(player.LastFreeLifeAds, player.FreeLifeAdsCount,
                                     model.duration, model.maxPerDay);
}

}  // namespace pellora
