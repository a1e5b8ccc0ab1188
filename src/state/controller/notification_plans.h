#pragma once

namespace pellora {

class GameController;

/// Registers the channel of each notification model.
void RegisterNotificationChannel();

/// Schedules, moves or withdraws the notification of each model: lives full again, the next sale,
/// or the next of its fixed hours.
void PlanNotifications(const GameController& controller);

}  // namespace pellora
