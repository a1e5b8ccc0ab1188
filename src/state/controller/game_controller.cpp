#include "state/controller/game_controller.h"

#include <algorithm>

#include "platform/notifications/notification_service.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/notification_plans.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "state/ui_owner.h"

namespace pellora {
namespace {

constexpr float kSecondsBetweenPlans = 1;

// What setting the clock back costs, so that setting it forward for lives gains nothing. Both are
// left to the next save.

void ForfeitLives(PlayerPref& player) {
  player.Life = 0;
  player.LastTimeFullLife = 0;
  player.TimeStartRefill = AppUtils::GetCurrentMilliseconds();
}

void EndInfinityLife(PlayerPref& player) {
  player.TimeStartInfinityLife = 0;
  player.InfinityLifeDuration = 0;
}

void ShowLifeClock(std::int64_t milliseconds) {
  if (UiOwner* ui = UiOwner::Find()) ui->UpdateLifeClock(milliseconds);
}

}  // namespace

void GameController::Awake() {
  if (Instance) return SetEnabled(false);
  Instance = this;
  object().KeepAcrossScenes();

  const auto& player = PlayerPref::Instance();
  timePerLifeMilli = RemoteConfigManager::Instance().TimePerLifeSeconds * kMsPerSecond;
  if (player.TimeStartSale == 0) ScheduleNextSale();
  timeStartSale = player.TimeStartSale;
  CurrentWinStreak = player.CurrentWinStreak;
  timeStartWinStreak = player.TimeStartWinStreak;
  timeStartFrogEvent = player.TimeStartFrogEvent;
  RegisterNotificationChannel();
}

void GameController::Update() {
  // Before anything else, since the event that a notification announces also withdraws it.
  Service<NotificationService>().DeliverDue();
  timerNotifyFullLife += DeltaTime();
  if (timerNotifyFullLife >= kSecondsBetweenPlans) {
    timerNotifyFullLife = 0;
    PlanNotifications(*this);
  }

  CheckInfinityLife();
  if (!infinityLife_) {
    if (UiOwner* ui = UiOwner::Find()) ui->ChangeImageHeart();
    CheckRefill();
    auto& player = PlayerPref::Instance();
    if (AppUtils::GetCurrentMilliseconds() < player.LastTimeFullLife) {
      ForfeitLives(player);
      EndInfinityLife(player);
    }
  }

  CheckTimeSaleIAP();
  UpdateWinStreak();
  UpdateLucky();
  UpdateFrogEvent();
}

bool GameController::HasLifeToPlay() const {
  return infinityLife_ || PlayerPref::Instance().Life > 0;
}

std::int64_t GameController::TimeToNextLife() const {
  const std::int64_t start = PlayerPref::Instance().TimeStartRefill;
  const std::int64_t elapsed = start > 0 ? AppUtils::MillisecondsSince(start) : 0;
  return timePerLifeMilli - std::min(std::max<std::int64_t>(elapsed, 0), timePerLifeMilli);
}

void GameController::CheckInfinityLife() {
  auto& player = PlayerPref::Instance();
  infinityLife_ = false;
  if (player.TimeStartInfinityLife <= 0) return;

  const std::int64_t elapsed = AppUtils::MillisecondsSince(player.TimeStartInfinityLife);
  const std::int64_t duration = player.InfinityLifeDuration * kMsPerSecond;
  if (elapsed < 0) ForfeitLives(player);
  if (elapsed < 0 || elapsed >= duration) return EndInfinityLife(player);

  infinityLife_ = true;
  Service<NotificationService>().CancelAll();
  ShowLifeClock(duration - elapsed);
}

void GameController::CheckRefill() {
  auto& player = PlayerPref::Instance();
  const int maxLife = RemoteConfigManager::Instance().MaxLife;
  if (player.Life >= maxLife) {
    // A clock is left running when the maximum is lowered; it would refill the next life at once.
    player.TimeStartRefill = 0;
    if (UiOwner* ui = UiOwner::Find()) ui->FullLife();
    return;
  }
  if (player.TimeStartRefill <= 0) {
    player.TimeStartRefill = AppUtils::GetCurrentMilliseconds();
    return;
  }

  const std::int64_t elapsed = AppUtils::MillisecondsSince(player.TimeStartRefill);
  if (elapsed < 0) return ForfeitLives(player);
  if (elapsed < timePerLifeMilli) return ShowLifeClock(timePerLifeMilli - elapsed);

  // The clock moves first, so that the one save holds both and no life can be earned twice.
  const std::int64_t earned = elapsed / timePerLifeMilli;
  player.TimeStartRefill += earned * timePerLifeMilli;
  player.IncreaseLives(SaturatingSum(0, earned));
}

}  // namespace pellora
