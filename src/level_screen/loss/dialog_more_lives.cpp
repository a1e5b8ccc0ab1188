/*
 * Runs the dialog that shows lives refilling and sells more of them. SetLevel chooses what the
 * play button names and starts, and OnEnable settles the layout and whether an ad is on offer.
 * Refresh then runs on each update and reads the player's current lives, so those gained by
 * waiting, by coins or by an ad all show up the same way. Play restarts the level behind the
 * dialog if there is one, and otherwise starts the chosen one.
 */
#include "level_screen/loss/dialog_more_lives.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "level_screen/count_down_clock.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/loss/ad_offers.h"
#include "state/ads/ads_manager.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// What the watch button adds to the panel's height.
constexpr float kWatchRowHeight = 100;

constexpr float kBeatScale = 1.3f;
constexpr float kBeatSeconds = 0.5f;

// This one test decides both what Refresh displays and whether Refill may sell: there is nothing
// to gain with infinite lives or at MaxLife.
bool CanGainLife() {
  return !GameController::Instance->IsInfinityLife() &&
         PlayerPref::Instance().Life < RemoteConfigManager::Instance().MaxLife;
}

bool IsInLevel() { return GameController::Instance->state == GameState::Puzzle; }

}  // namespace

void DialogMoreLives::Awake() {
  BaseDialog::Awake();
  // Kept once at full height, so that OnEnable always shortens from the same size and repeated
  // openings do not shrink the panel further.
  startSize = BG->Size();
  BtnRefill->onClick.Subscribe(*this, [this] { Refill(); });
  BtnWatch->onClick.Subscribe(*this, [this] { Watch(); });
  BtnPlay->onClick.Subscribe(*this, [this] { Play(); });
}

void DialogMoreLives::SetLevel(std::optional<Date> date) {
  const auto& player = PlayerPref::Instance();
  dateTime = date;
  // The stored Level is one behind the level to be played: a player at 4 sees "Level 5".
  levelName = date ? player.GetDailyQuest(*date).name : fmt::format("Level {}", player.Level + 1);
}

void DialogMoreLives::OnEnable() {
  BaseDialog::OnEnable();
  // Decided once for a showing, so a player who has been offered the ad may fill up on it.
  const bool offersAd = IsFreeEnable();
  // Without the ad the panel loses the watch button's row. It shrinks about its centre, so a
  // height of 700 becomes 600 and the top edge drops by 50. Body moves down by the same 50 to keep
  // its distance from the title.
  const float shortening = offersAd ? 0 : kWatchRowHeight;
  BtnWatch->SetActive(offersAd);
  BG->SetSize(startSize - Vec2{0, shortening});
  Body->anchoredPosition = {0, -shortening / 2};
  burst->SetActive(false);
  Refresh();
}

void DialogMoreLives::Hide() {
  BaseDialog::Hide();
  // Outside a level the top bar is left as it is.
  if (IsInLevel()) LevelUiOwner::Find()->HideUserInfo();
}

void DialogMoreLives::Refresh() {
  const auto& config = RemoteConfigManager::Instance();
  const bool refilling = CanGainLife();
  Title->SetText(Localize(refilling ? "More Lives?" : "Life Gained"));
  Life->SetText(std::to_string(PlayerPref::Instance().Life));

  nextLife->SetActive(refilling);
  if (refilling) {
    clock->UpdateLifeClock(GameController::Instance->TimeToNextLife());
  } else {
    clock->FullLife();
  }

  // Refill and play take the same spot, so their conditions must stay exact opposites.
  BtnRefill->SetActive(refilling);
  TxtCoinRefill->SetText(std::to_string(config.CoinEconomyModel.RefillPrice));
  BtnPlay->SetActive(!refilling);
  kit::LabelOf(BtnPlay).SetText(Localize("Play") + " " + levelName);

  TxtRefillLifeAmount->SetText(fmt::format("+{}", config.RefillLifeModel.amount));
  // Refresh runs on each update, so the button is restyled only when its state really changes.
  // With full lives it stays visible but cannot be pressed.
  if (BtnWatch->interactable != refilling) {
    BtnWatch->interactable = refilling;
    kit::SetTone(BtnWatch, refilling ? Tone::Neutral : Tone::Disabled);
  }
}

void DialogMoreLives::Celebrate() {
  Refresh();
  // Switching it off first makes the next line a fresh activation, even if the burst of an earlier
  // gain is still on.
  burst->SetActive(false);
  burst->SetActive(true);
  // A beat that is still running would fight the new one over the scale, so it is stopped before
  // the heart jumps to 1.3 and settles back to 1.
  tween::KillAll(heart);
  heart->SetScale(kBeatScale);
  tween::Scale(heart, 1, kBeatSeconds).SetEase(Ease::OutBack);
  AudioManager::Instance->PlayEffect(chime_);
}

void DialogMoreLives::Refill() {
  // Lives may have filled up by themselves since the button was drawn, and then no coins should
  // go.
  if (!CanGainLife()) return;
  const auto& config = RemoteConfigManager::Instance();
  const int price = config.CoinEconomyModel.RefillPrice;
  auto& player = PlayerPref::Instance();
  if (player.Coin < price) return LevelUiOwner::Find()->ShowDialogIAP();

  // The coins go first, so that the save made along with the lives includes the payment.
  player.AddCoin(-price);
  player.IncreaseLives(config.MaxLife);
  LevelUiOwner::Find()->UpdateCoin(-price, 0);
  Celebrate();
}

void DialogMoreLives::Watch() {
  AdsManager::Instance->ShowReward(AdsType::REWARD_FREE_LIFE, *this,
                                   [this](AdResult result) { OnAdResult(result); });
}

void DialogMoreLives::OnAdResult(AdResult result) {
  if (result != AdResult::Success) return ToastAdFailure(result);
  auto& player = PlayerPref::Instance();
  // Counted first, so that the save of the lives holds the count too.
  AddTo(player.FreeLifeAdsCount, 1);
  // Here the time is stored once the ad has paid, unlike the play-on ad, whose time is stored when
  // it is offered.
  player.LastFreeLifeAds = AppUtils::GetCurrentMilliseconds();
  player.IncreaseLives(RemoteConfigManager::Instance().RefillLifeModel.amount);
  Celebrate();
}

void DialogMoreLives::Play() {
  SetActive(false);
  LevelUiOwner& ui = *LevelUiOwner::Find();
  // The heart can be tapped over the shop, which would then hide the level while its clock runs.
  ui.HideDialogIAP();
  // During a level the stored date has no part in what starts, as Restart plays the current level
  // again.
  if (IsInLevel()) {
    LevelGui::Instance->Restart();
  } else {
    ui.ShowGame(dateTime);
  }
}

}  // namespace pellora
