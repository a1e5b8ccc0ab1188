/*
 * Holds notifications in a map by id and, when polled, starts the notifier program for those whose
 * time has come. An entry goes from scheduled to delivered once and stays in the map until it is
 * cancelled or sent anew. The processes started are remembered, and later polls reap them without
 * waiting.
 */
#include "platform/notifications/desktop_notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/engine_names.h"

namespace pellora {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

NotificationStatus DesktopNotifications::Status(int id) const {
  const auto found = entries_.find(id);
  return found == entries_.end() ? NotificationStatus::Unknown : found->second.status;
}

void DesktopNotifications::Send(int id, const Notification& notification,
                                const std::string& channel) {
  // Replaces the whole entry, so an id that was delivered before is scheduled again.
  entries_[id] = {notification, channel};
}

void DesktopNotifications::Update(int id, const Notification& notification) {
  // The check also keeps `entries_[id]` from creating an entry for an unknown id.
  if (Status(id) == NotificationStatus::Scheduled) entries_[id].notification = notification;
}

void DesktopNotifications::CancelScheduled(int id) {
  if (Status(id) == NotificationStatus::Scheduled) Cancel(id);
}

void DesktopNotifications::DeliverDue() {
  // The result is 0 while a process still runs; its id, once reaped, or -1 for an error takes it
  // off the list.
  std::erase_if(running_, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
  const std::int64_t now = WallClock().Now();
  for (auto& [id, entry] : entries_) {
    if (entry.status != NotificationStatus::Scheduled || entry.notification.fireTime > now)
      continue;
    // Set before showing and whatever comes of it, so a notifier that cannot start is not tried
    // again each frame.
    entry.status = NotificationStatus::Delivered;
    if (!notifier_.empty()) Show(entry.notification);
  }
}

void DesktopNotifications::Show(const Notification& notification) {
  // The texts are remote: no shell sees them, and "--" keeps them from being read as options.
  const char* const arguments[] = {notifier_.c_str(),          "--app-name=Pellora",      "--",
                                   notification.title.c_str(), notification.text.c_str(), nullptr};
  pid_t process = 0;
  // Returns the error number itself and does not report through `errno`.
  const int error = posix_spawnp(&process, notifier_.c_str(), nullptr, nullptr,
                                 const_cast<char* const*>(arguments), environ);
  if (error == 0) {
    running_.push_back(process);
  } else {
    log::WriteOnce(log::Level::Warning,
                   fmt::format("Notifications are not shown: cannot run {}: {}", notifier_,
                               std::generic_category().message(error)));
  }
}

}  // namespace pellora
