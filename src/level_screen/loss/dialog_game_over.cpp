/*
 * Runs the offer to continue a lost level. Show takes the life, settles on one way to play on and
 * saves, all before the dialog appears. The play-on button then asks for a super undo, coins or an
 * ad, and each path that succeeds ends in Continue, which refunds the life, saves, hides the
 * dialog and resumes the level. Giving up opens a further dialog and leaves this one showing.
 */
#include "level_screen/loss/dialog_game_over.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "state/ads/ads_manager.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void DialogGameOver::Awake() {
  playOn->onClick.Subscribe(*this, [this] { PlayOn(); });
  giveUp->onClick.Subscribe(*this, [this] { GiveUp(); });
}

void DialogGameOver::Show(GameOverType loss, int price, int goldenTiles, PlayType levelKind) {
  showing = true;
  type = loss;
  cost = price;
  collectedGoldenTiles = goldenTiles;
  playType = levelKind;

  auto& player = PlayerPref::Instance();
  livesBefore = player.Life;
  if (playType != PlayType::PvP) player.DecreaseLives(1);
  // Measured instead of taken to be 1, so that the refund matches what was really lost. Going from
  // 3 lives to 2 gives 1, while a match, which takes none here, gives 0.
  livesTaken = livesBefore - player.Life;
  // This may begin a new day's count of ads without saving it, so it has to come before the save
  // below.
  playOnType = GetPlayOnType(type, playType);
  // The cooldown runs from the offer, whether or not the ad is watched.
  if (playOnType == PlayOnType::TYPE_ADS) player.LastPlayOnAds = AppUtils::GetCurrentMilliseconds();
  player.Save();

  SetReason(type);
  ShowOffer();
  Appear();
  SlideButtonsIn();
  AudioManager::Instance->PlayEffect(jingle_);
}

void DialogGameOver::Hide() {
  showing = false;
  SetActive(false);
}

// The price is written for every kind of offer, but it is seen only with the coin tag that
// contains it.
void DialogGameOver::ShowOffer() {
  if (type == GameOverType::OutOfTime) {
    const float seconds = RemoteConfigManager::Instance().PlayOnModel.MoreTimeInSeconds;
    playOnText->SetText(Localize("More Time"));
    offer->SetText(fmt::format("+{} {}", LevelGui::ClockSeconds(seconds),
                               Localize("seconds to finish the level!")));
  } else {
    playOnText->SetText(Localize("Play On"));
    offer->SetText(Localize("Take tiles back and keep going!"));
  }
  playOnPrice->SetText(std::to_string(cost));
  playOnBuy->SetActive(playOnType == PlayOnType::TYPE_COIN);
  playOnUndo->SetActive(playOnType == PlayOnType::TYPE_SUPER_UNDO);
  playOnAds->SetActive(playOnType == PlayOnType::TYPE_ADS);
}

void DialogGameOver::SlideButtonsIn() {
  const auto slide = [this](Object& button, float side, float restX) {
    // Starts the button just outside the panel, with their edges touching. For a panel 700 wide
    // and a button 520 wide the offset is 610, to the left for play on and to the right for give
    // up. The resting place is passed in because the button's own x is overwritten here.
    button.anchoredPosition.x = side * (bg->Size().x + button.Size().x) / 2;
    tween::LocalMoveX(button, restX, kFadeSeconds);
  };
  slide(playOn->object(), -1, playOnX);
  slide(giveUp->object(), 1, giveUpX);
}

void DialogGameOver::PlayOn() {
  // Hide clears the flag, so a late tap on a closed dialog spends nothing.
  if (!showing) return;
  // A match goes on behind the dialog, and may have ended.
  if (LevelGui::Instance->gameCompleted) return Hide();

  auto& player = PlayerPref::Instance();
  switch (playOnType) {
    case PlayOnType::TYPE_ADS:
      return AdsManager::Instance->ShowReward(AdsType::REWARD_PLAY_ON, *this,
                                              [this](AdResult result) { OnAdResult(result); });
    case PlayOnType::TYPE_SUPER_UNDO:
      // Raising the count to at least 1 before subtracting keeps it from going negative: 2 becomes
      // 1, and 0 stays 0. Continue saves it.
      player.SuperUndo = std::max(player.SuperUndo, 1) - 1;
      return Continue();
    case PlayOnType::TYPE_COIN:
      // Without enough coins nothing is spent and this dialog stays up, so the player can tap
      // again after a purchase.
      if (player.Coin < cost) return LevelUiOwner::Find()->ShowDialogIAP();
      player.AddCoin(-cost);
      return Continue();
  }
}

void DialogGameOver::OnAdResult(AdResult result) {
  if (result != AdResult::Success) return ToastAdFailure(result);
  // An ad may pay after it has closed, and so after the level has been left.
  if (!showing || !object().ActiveSelf()) return;
  // Only an ad that has paid counts towards the daily limit, although its cooldown has been
  // running since Show. Continue saves the count.
  AddTo(PlayerPref::Instance().PlayOnAdsCount, 1);
  Continue();
}

void DialogGameOver::Continue() {
  // Emptying livesTaken as it is read means that one loss cannot be refunded twice.
  PlayerPref::Instance().RefundLives(std::exchange(livesTaken, 0), livesBefore);
  PlayerPref::Save();
  Hide();
  LevelGui::Instance->PlayOn(type, playOnType == PlayOnType::TYPE_COIN);
}

void DialogGameOver::GiveUp() {
  if (!showing) return;
  // A match has cost no life so far. It leaves through the quit dialog, which takes one if the
  // match is still under way.
  if (playType == PlayType::PvP) {
    LevelUiOwner::Find()->ShowDialogQuitGame(0, playType);
  } else {
    LevelUiOwner::Find()->ShowDialogGiveUp(collectedGoldenTiles, playType);
  }
}

}  // namespace pellora
