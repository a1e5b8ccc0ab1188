/*
 * Runs the page of daily puzzles. Two saved sets of date strings, one of completed and one of
 * unlocked days, together with today's date decide each day's colour and which play button it
 * gets. The calendar owns the selected day and calls back when it changes; a pressed button reads
 * that day again and leads to the game, through coins or an ad if the day is locked. `Update` runs
 * `Arrive` once per showing, when nothing covers the page, and `OnDisable` makes it ready for the
 * next.
 */
#include "home/daily/daily_page.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/cloud.h"
#include "home/daily/daily_steps.h"
#include "home/gui_manager.h"
#include "level_screen/rewards/dialog_reward.h"
#include "state/ads/ads_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

// Keys must have the form that `UnlockAndPlay` inserts, or a paid day would show as locked again.
bool IsUnlocked(Date date) {
  return PlayerPref::Instance().DailyQuestUnlocked.OrEmpty().contains(date.ToString());
}

int UnlockPrice() { return RemoteConfigManager::Instance().CoinEconomyModel.CoinUnlockDaily; }

}  // namespace

bool DailyPage::IsCompleted(Date date) {
  return PlayerPref::Instance().DailyQuestCompleted.OrEmpty().contains(date.ToString());
}

// A locked day can still be selected, since that is how the player gets to unlock it. If today is
// the 10th, the 9th passes unless it is completed, and the 11th does not.
bool DailyPage::CanSelect(Date date) { return date <= WallClock().Today() && !IsCompleted(date); }

// The order of the tests is the priority: a missed day that was unlocked takes `unlockColor`, not
// `pastColor`, and a completed day keeps its colour even when selected.
Color DailyPage::GetTextColor(Date time, bool selected) const {
  if (IsCompleted(time)) return completedColor;
  if (selected) return selectedColor;
  if (IsUnlocked(time)) return unlockColor;
  const Date today = WallClock().Today();
  if (time == today) return bubbleColor;
  return time < today ? pastColor : futureColor;
}

void DailyPage::Awake() {
  if (!Instance) Instance = this;
  PlayerPref::Instance().DailyQuestCompleted.Ensure();
  PlayerPref::Instance().DailyQuestUnlocked.Ensure();

  // The callbacks must be bound before `initMonthCalendar`, which already reports today through
  // `delegate_onnowday`. Bound later, they would miss that call, and the date caption would stay
  // unset until the next selection.
  monthCalendar->delegate_ondayselected = std::bind_front(&DailyPage::dayUpdated, this);
  monthCalendar->delegate_onmonthchanged = std::bind_front(&DailyPage::monthUpdated, this);
  monthCalendar->delegate_onnowday = std::bind_front(&DailyPage::backHome, this);
  today_ = WallClock().Today();
  monthCalendar->initMonthCalendar();
  Wire(*btnPlay, &DailyPage::Play);
  Wire(*btnPlayCoin, &DailyPage::UnlockWithCoins);
  Wire(*btnPlayAds, &DailyPage::UnlockWithAd);
  // Starts the bar at the saved wins, so that `Arrive` animates only what has been won since.
  steps_->ShowWins(/*animate=*/false);
}

// Redraws what may have changed while the page was off, and keeps the selected day. The bar is
// left to `Arrive`, so that its movement is seen.
void DailyPage::OnEnable() {
  ShowTerms();
  monthCalendar->refreshCalendar();
  RefreshButtonPlay();
  steps_->ShowChests();
}

void DailyPage::Update() {
  // When midnight passes with the page open, another day becomes the free one, so the selection
  // moves to it.
  if (const Date today = WallClock().Today(); today != today_) {
    today_ = today;
    monthCalendar->ReturnToToday();
  }
  // The page is also awake while it is being pulled in, and behind the cloud.
  if (!arrived_ && IsInView()) Arrive();
}

void DailyPage::OnDisable() {
  arrived_ = false;
  const auto& ui = GUIManager::Instance;
  // Pairs with the subscription in `Arrive`, which is made anew at each arrival.
  if (ui && ui->dialogReward) ui->dialogReward->onRewardCompleted.Unsubscribe(*this);
}

void DailyPage::ShowTerms() {
  const RemoteConfigManager& config = RemoteConfigManager::Instance();
  rewardCoin->SetText(std::to_string(config.CoinEconomyModel.DailyQuestWinCoinAmount));
  rewardDiamond->SetText(std::to_string(config.CoinEconomyModel.DailyQuestWinLotusAmount));

  // The text shows one more than the level compared. With 9 in the config, a player whose `Level`
  // is 8 is locked out and reads 10; at 9 the page opens.
  const int firstLevel = config.DailyQuestConfigModel.firstLevelToShow;
  const bool locked = PlayerPref::Instance().Level < firstLevel;
  lockDailyQuest->SetActive(locked);
  content_->SetActive(!locked);
  txtUnlockDailyPuzzle->SetText(fmt::format("{} {} \n{}", Localize("Play up to level"),
                                            SaturatingSum(firstLevel, 1),
                                            Localize("to unlock daily puzzles")));
}

void DailyPage::dayUpdated(const MonthCalendar::TimeObj& time) {
  current->SetText(
      fmt::format("{} {}", time.day, MonthCalendar::getMonthStringFromNumber(time.month)));
  RefreshButtonPlay();
}

// Shows one of three things for the selected day: the plain button, the pair for ads and coins, or
// the notice. A day that cannot be selected is either completed or still to come, so two texts
// cover the notice.
void DailyPage::RefreshButtonPlay() {
  const Date date = monthCalendar->currentTime;
  const bool playable = CanSelect(date);
  const bool free = IsUnlocked(date) || date == WallClock().Today();
  btnPlay->SetActive(playable && free);
  btnPlayAds->SetActive(playable && !free);
  btnPlayCoin->SetActive(playable && !free);
  kit::AmountOf(btnPlayCoin).SetText(std::to_string(UnlockPrice()));
  notice_->object().Parent()->SetActive(!playable);
  notice_->SetText(
      Localize(IsCompleted(date) ? "Solved! Pick another day" : "This day is yet to come"));
}

bool DailyPage::IsInView() {
  return GUIManager::Instance && GUIManager::Instance->GetCurrentPage() == PageIndex::Daily &&
         GameController::Instance->state == GameState::Lobby &&
         !(Cloud::Instance && Cloud::Instance->IsShowing());
}

// The bar moves before the grant, because granting the last step sets the wins to 0. The player
// thus sees the full count first, and the bar falls back when the reward dialog completes. The
// check for other rewards waits for that dialog too, or runs at once if there is nothing to show.
void DailyPage::Arrive() {
  arrived_ = true;
  GUIManager& ui = *GUIManager::Instance;
  ui.dialogReward->onRewardCompleted.Subscribe(*this, [this, &ui] {
    steps_->ShowWins(/*animate=*/true);
    steps_->ShowChests();
    ui.CheckIfRewardsAvailable();
  });

  steps_->ShowWins(/*animate=*/true);
  const std::vector<RewardInfo> rewards = DailySteps::GrantReachedStep();
  if (rewards.empty()) {
    ui.CheckIfRewardsAvailable();
  } else {
    ui.ShowReward(rewards);
  }
}

// Refreshing first catches a button that has gone stale. If midnight has just passed, the selected
// day is no longer free: the refresh hides `btnPlay`, and the tap is dropped.
void DailyPage::Wire(Button& button, void (DailyPage::*action)(Date)) {
  button.onClick.Subscribe(*this, [this, &button, action] {
    RefreshButtonPlay();
    if (button.object().ActiveSelf()) (this->*action)(monthCalendar->currentTime);
  });
}

void DailyPage::Play(Date date) {
  if (GameController::Instance->HasLifeToPlay()) {
    GUIManager::Instance->ShowGame(date);
  } else {
    GUIManager::Instance->ShowDialogMoreLives(date);
  }
}

void DailyPage::UnlockWithCoins(Date date) {
  PlayerPref& player = PlayerPref::Instance();
  // Coins equal to the price are enough.
  if (player.Coin < UnlockPrice()) return GUIManager::Instance->ShowDialogIAP();
  player.AddCoin(SaturatingDifference(0, UnlockPrice()));
  UnlockAndPlay(date);
}

void DailyPage::UnlockWithAd(Date date) {
  // The day is captured at the tap, so the ad unlocks that one even if the selection moves while
  // it plays.
  AdsManager::Instance->ShowReward(AdsType::UNLOCK_DAILY, *this, [this, date](AdResult result) {
    if (result != AdResult::Success) return ToastAdFailure(result);
    UnlockAndPlay(date);
  });
}

void DailyPage::UnlockAndPlay(Date date) {
  PlayerPref::Instance().DailyQuestUnlocked.Ensure().insert(date.ToString());
  // Saved before play starts, so the day stays unlocked even if the player has no life left and
  // gets the dialog instead.
  PlayerPref::Save();
  RefreshButtonPlay();
  Play(date);
}

}  // namespace pellora
