#include <algorithm>

#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

std::int64_t RemainingOf(std::int64_t start, int hours) {
  return SaturatingDifference(hours * kMsPerHour, AppUtils::MillisecondsSince(start));
}

}  // namespace

void GameController::OnAccountRestored() {
  const auto& player = PlayerPref::Instance();
  timeStartFrogEvent = player.TimeStartFrogEvent;

  // Within the same period the running streak stands: the record's is 0 while a level is in play.
  if (timeStartWinStreak == player.TimeStartWinStreak) return;
  timeStartWinStreak = player.TimeStartWinStreak;
  CurrentWinStreak = player.CurrentWinStreak;
}

void GameController::ScheduleNextSale() {
  const int gapHours = RemoteConfigManager::Instance().IAPSaleModel.GapHours();
  timeStartSale = AppUtils::GetCurrentMilliseconds() + gapHours * kMsPerHour;
  PlayerPref::Instance().TimeStartSale = timeStartSale;
  PlayerPref::Save();
}

void GameController::CheckTimeSaleIAP() {
  const std::int64_t elapsed = AppUtils::MillisecondsSince(timeStartSale);
  const float length = RemoteConfigManager::Instance().IAPSaleModel.DurationMilliseconds();
  if (elapsed >= 0 && static_cast<float>(elapsed) >= length) ScheduleNextSale();
}

void GameController::ResetWinStreak() {
  auto& player = PlayerPref::Instance();
  player.TimeStartWinStreak = timeStartWinStreak = AppUtils::GetCurrentMilliseconds();
  player.CurrentWinStreak = CurrentWinStreak = 0;
  player.Save();
}

void GameController::UpdateWinStreak() {
  const int hours = RemoteConfigManager::Instance().WinStreakModel.durationInHours;
  if (hours <= 0) return;  // Only a streak that is switched off may have no period.
  if (timeStartWinStreak == 0) ResetWinStreak();
  winStreakRemaining = RemainingOf(timeStartWinStreak, hours);
  if (winStreakRemaining >= 0) return;
  winStreakRemaining = 0;
  ResetWinStreak();
}

std::int64_t GameController::GetLuckyRemaining() const {
  return RemainingOf(PlayerPref::Instance().TimeStartLucky,
                     RemoteConfigManager::Instance().LuckyWinChainConfigDataModel.durationInHours);
}

void GameController::UpdateLucky() {
  const auto& model = RemoteConfigManager::Instance().LuckyWinChainConfigDataModel;
  if (!model.enabled) return;
  auto& player = PlayerPref::Instance();
  if (player.TimeStartLucky == 0) {
    player.TimeStartLucky = AppUtils::GetCurrentMilliseconds();
    player.Save();
  }
  if (GetLuckyRemaining() > 0) return;

  // Periods follow one another without a gap, from the first start. Every one that has ended is
  // passed at once, so that a long absence costs one save, not one a period.
  const std::int64_t period = model.durationInHours * kMsPerHour;
  const std::int64_t ended = AppUtils::MillisecondsSince(player.TimeStartLucky) / period;
  player.TimeStartLucky += ended * period;
  player.LuckyIndex = 0;
  player.Save();
}

void GameController::UpdateFrogEvent() {
  if (!AppUtils::IsFrogEventEnable()) return;
  const int hours = RemoteConfigManager::Instance().FrogEventDataModel.durationInHour;
  frogEventRemaining = std::max<std::int64_t>(0, RemainingOf(timeStartFrogEvent, hours));
  if (frogEventRemaining > 0) return;

  auto& player = PlayerPref::Instance();
  player.TimeStartFrogEvent = timeStartFrogEvent = AppUtils::GetCurrentMilliseconds();
  player.CurrentFrogIndex = 0;
  player.FrogEventPlayCount = 0;
  player.CollectedFrogGiftIndex = 0;
  player.Save();
}

}  // namespace pellora
