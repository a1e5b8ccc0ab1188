// What the boosters cost, and the shuffle for an ad.

#include "foundation/constants.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "puzzle/play/computer_ai.h"
#include "state/ads/ads_manager.h"
#include "state/analytics/analytics_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using BoosterType = BoosterButton::BoosterType;

constexpr int kHuman = 0;
constexpr int kFairShuffle = 100;

void OpenShop() {
  if (auto* ui = LevelUiOwner::Find()) ui->ShowDialogIAP();
}

}  // namespace

// A booster the player owns is used before coins: with 2 owned the price is 0 and one is left
// afterwards, while with none owned and a price of 50, a purse of 60 drops to 10.
bool LevelGui::TryBooster(BoosterType type, const std::function<bool()>& act) {
  PlayerPref& player = PlayerPref::Instance();
  int& owned = BoosterButton::Owned(type);
  const int price = owned > 0 ? 0 : BoosterButton::Price(type);
  if (owned <= 0 && player.Coin < price) return false;
  // Payment comes after `act`, so a booster that did nothing costs nothing. That case still
  // returns true, because false makes the callers offer the shop or an ad.
  if (phase_ != Phase::Playing || !act()) return true;

  if (owned > 0) {
    --owned;
  } else {
    player.AddCoin(-price);
  }
  PlayerPref::Save();
  AnalyticsManager::Instance().Log(
      "use_booster",
      {{"type", static_cast<int>(type)}, {"coin", price}, {"level", levelProperty.levelId}});
  return true;
}

void LevelGui::SuperUndo() {
  const auto act = [this] { return levelController->SuperUndo(kHuman); };
  if (!TryBooster(BoosterType::SuperUndo, act)) OpenShop();
}

void LevelGui::Undo() {
  const auto act = [this] { return levelController->Undo(kHuman); };
  if (!TryBooster(BoosterType::Undo, act)) OpenShop();
}

void LevelGui::Shuffle() {
  const int rate = ShuffleRate();
  // The rate is chosen before anything is spent and goes along to the ad, so the shuffle after the
  // ad runs at the rate of this tap.
  if (TryBooster(BoosterType::Shuffle, [=, this] { return ShuffleBoard(rate); })) return;

  LevelUiOwner* const ui = LevelUiOwner::Find();
  if (!ui || !AppUtils::CanShuffleVideo()) return OpenShop();
  ui->ShowDialogShuffleAds([=, this] { WatchAdForShuffle(rate); });
}

int LevelGui::ShuffleRate() const {
  const auto& model = RemoteConfigManager::Instance().ShuffleAlgoModel;
  const bool steered =
      IsMatch() ? model.HasMode(model.MODE_PVP)
      : levelProperty.playType == PlayType::DailyQuest
          ? model.HasMode(model.MODE_DAILY_QUEST)
          : model.HasMode(model.MODE_PUZZLE) && levelProperty.level >= model.firstLevelToShow;
  // The test for an empty list must come before the modulo below, which would otherwise divide by
  // zero.
  if (!model.enabled || model.rates.empty() || !steered) return kFairShuffle;
  // Goes round the list: with three rates, counts 0, 1, 2 and 3 take entries 0, 1, 2 and 0. The
  // count moves on only when a board was really shuffled.
  return model.rates[shuffleCount % model.rates.size()];
}

bool LevelGui::ShuffleBoard(int rate) {
  if (!levelController->Shuffle(kHuman, rate)) return false;
  ++shuffleCount;
  if (IsMatch()) computer->OpponentShuffle();
  return true;
}

void LevelGui::WatchAdForShuffle(int rate) {
  LevelUiOwner::Find()->HideDialogShuffleAds();
  AdsManager::Instance->ShowReward(AdsType::REWARD_SHUFFLE, *this, [this, rate](AdResult result) {
    if (result != AdResult::Success) return ToastAdFailure(result);
    PlayerPref& player = PlayerPref::Instance();
    AddTo(player.Shuffle, RemoteConfigManager::Instance().ShuffleConfigModel.videoRewardsAmount);
    PlayerPref::Save();
    // With none owned, TryBooster would turn to the player's coins, so a reward that adds nothing
    // ends here.
    if (player.Shuffle <= 0) return;

    // The reward is already saved, so if play has stopped meanwhile the player keeps it for later.
    // The ad's count and time change only on a real shuffle, and before TryBooster saves, so that
    // they are stored together with the spent booster.
    TryBooster(BoosterType::Shuffle, [&] {
      if (!ShuffleBoard(rate)) return false;
      AddTo(player.ShuffleAdsCount, 1);
      player.LastShuffleAd = AppUtils::GetCurrentMilliseconds();
      return true;
    });
  });
}

}  // namespace pellora
