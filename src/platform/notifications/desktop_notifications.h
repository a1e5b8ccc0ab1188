#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/notifications/notification_service.h"

namespace pellora {

/// Keeps notifications while the game runs, and hands each to the desktop when it falls due.
class DesktopNotifications : public NotificationService {
 public:
  static constexpr const char* kNotifier = "notify-send";

  struct Entry {
    Notification notification;
    std::string channel;
    NotificationStatus status = NotificationStatus::Scheduled;
  };

  /// `notifier` is the program that shows one. With none, nothing is shown.
  explicit DesktopNotifications(std::string notifier) : notifier_(std::move(notifier)) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  NotificationStatus Status(int id) const override;
  void Send(int id, const Notification& notification, const std::string& channel) override;
  void Update(int id, const Notification& notification) override;
  void CancelScheduled(int id) override;
  void Cancel(int id) override { entries_.erase(id); }
  void CancelAll() override { entries_.clear(); }
  void DeliverDue() override;

  const std::map<int, Entry>& Entries() const { return entries_; }
  const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

 private:
  void Show(const Notification& notification);

  std::string notifier_;
  std::map<int, Entry> entries_;
  std::map<std::string, NotificationChannel> channels_;

  /// Notifier processes that have yet to be reaped.
  std::vector<int> running_;
};

}  // namespace pellora
