#pragma once

#include <string>

#include "engine/core/context.h"
#include "platform/engine_names.h"

namespace pellora {

struct StorageOptions {
  /// Starts from the saved state but keeps every change in memory, as the recording scenes need.
  bool throwAway = false;

  /// Notifications that fall due go to the desktop. Without this they only change their status.
  bool showNotifications = false;
};

/// Claims `dataDir` and provides `DataFolder`, `Settings`, `PreferenceStore`,
/// `RemoteConfigService`, `NotificationService` and `Haptics`; then loads the configuration and the
/// saved state, so that both outlive whatever is provided afterwards. Throws `std::runtime_error`
/// with a line for the user when the folder, the settings or the shipped models cannot be used.
void ProvideStorageServices(Context& context, const std::string& dataDir,
                            StorageOptions options = {});

}  // namespace pellora
