/*
 * Decides, about once a second, whether each configured notification is scheduled, updated,
 * withdrawn or left alone. The saved lives, the sale start or a list of hours becomes a Plan,
 * which PlanNotifications applies through NotificationService. No state is kept here between
 * passes: each plan is worked out afresh from the clock, and Schedule asks the service how far the
 * notification has got. GameController registers the channels when it wakes, before its first
 * pass.
 */
#include "state/controller/notification_plans.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "platform/notifications/notification_service.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// With no fire time, and not withdrawn, the notification is left as it is.
struct Plan {
  std::optional<std::int64_t> fireTime;
  bool withdraw = false;
};

Plan PlanFullLives(const GameController& controller) {
  const auto& player = PlayerPref::Instance();
  const auto& config = RemoteConfigManager::Instance();
  if (controller.IsInfinityLife() || player.Life >= config.MaxLife) return {.withdraw = true};
  // No clock to count from until CheckRefill starts one, so this pass changes nothing.
  if (player.TimeStartRefill <= 0) return {};

  const std::int64_t elapsed = AppUtils::MillisecondsSince(player.TimeStartRefill);
  // Counted from the start of the clock, not from now, so repeated passes agree. With a maximum of
  // 5, 2 lives left and 1800 seconds a life, 3 * 1,800,000 ms puts it 90 minutes after the start.
  const std::int64_t refill = SaturatingProduct(std::int64_t{config.MaxLife} - player.Life,
                                                config.TimePerLifeSeconds * kMsPerSecond);
  if (elapsed <= 0 || elapsed > refill) return {.withdraw = true};
  return {SaturatingSum(player.TimeStartRefill, refill)};
}

Plan PlanSale(const GameController& controller) {
  const bool ahead = controller.timeStartSale > AppUtils::GetCurrentMilliseconds();
  // Once the start has passed, the empty plan leaves the notification untouched rather than
  // withdrawing it.
  if (!ahead || AppUtils::IsInSaleTime()) return {};
  return {controller.timeStartSale};
}

Plan PlanFixedHours(const std::vector<int>& hours) {
  const std::int64_t sinceMidnight = WallClock().LocalNow() % kMsPerDay;
  // Takes the first match in list order, which is the soonest only if the hours ascend. With 9, 14
  // and 20 at 14:30, it stops at 14, the wait is -30 minutes and nothing changes; from 15:00 it
  // gives 20.
  const auto next = std::find_if(hours.begin(), hours.end(),
                                 [&](int hour) { return hour >= sinceMidnight / kMsPerHour; });
  if (next == hours.end()) return {};
  const std::int64_t wait = *next * kMsPerHour - sinceMidnight;
  if (wait < 0) return {};
  return {AppUtils::GetCurrentMilliseconds() + wait};
}

Plan PlanOf(const PushNotificationModel& model, const GameController& controller) {
  if (model.channelId == NotificationId::LIFE) return PlanFullLives(controller);
  if (model.channelId == NotificationId::SALE) return PlanSale(controller);
  return PlanFixedHours(model.schedules);
}

void Schedule(const PushNotificationModel& model, std::int64_t fireTime) {
  auto& service = Service<NotificationService>();
  const Notification notification{model.title, Localize(model.text), fireTime};
  switch (service.Status(model.channelId)) {
    case NotificationStatus::Unavailable:
    case NotificationStatus::Unknown:
      return service.Send(model.channelId, notification, model.channelName);
    case NotificationStatus::Scheduled:
      return service.Update(model.channelId, notification);
    case NotificationStatus::Delivered:
      // This pass only clears the delivered one; sending waits for a pass that finds another
      // status.
      return service.Cancel(model.channelId);
  }
}

}  // namespace

void RegisterNotificationChannel() {
  for (const auto& model : RemoteConfigManager::Instance().PushNotificationModels) {
    const std::string& name = model.channelName;
    // The channel's id is its name, which Send is also given; channelId identifies the
    // notification instead.
    Service<NotificationService>().RegisterChannel({.id = name, .name = name, .description = name});
  }
}

void PlanNotifications(const GameController& controller) {
  for (const auto& model : RemoteConfigManager::Instance().PushNotificationModels) {
    const Plan plan = PlanOf(model, controller);
    if (plan.withdraw) Service<NotificationService>().CancelScheduled(model.channelId);
    if (plan.fireTime) Schedule(model, *plan.fireTime);
  }
}

}  // namespace pellora
