#pragma once

#include <cstdint>
#include <string>

namespace pellora {

struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  std::string description;
  int importance = kDefaultImportance;
};

struct Notification {
  std::string title;
  std::string text;
  std::int64_t fireTime = 0;  ///< Milliseconds since the epoch.
};

enum class NotificationStatus { Unavailable = -1, Unknown, Scheduled, Delivered };

/// Local notifications, by id. Main thread only.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  virtual void Send(int id, const Notification& notification, const std::string& channel) = 0;

  /// Changes one that is still scheduled.
  virtual void Update(int id, const Notification& notification) = 0;

  /// Withdraws one that is still scheduled.
  virtual void CancelScheduled(int id) = 0;

  /// These forget what has been delivered, too.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;

  /// Called each frame, for a platform that has no scheduler of its own.
  virtual void DeliverDue() = 0;
};

}  // namespace pellora
