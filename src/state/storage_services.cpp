/*
 * Registers the storage, remote configuration, notification and haptics services in a context,
 * then loads the saved entries and the Firebase manager. The data folder comes first because the
 * preference path and the remote configuration are made from it.
 */
#include "state/storage_services.h"

#include "platform/files/data_folder.h"
#include "platform/haptics/haptics.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/preferences/file_preference_store.h"
#include "platform/remote_config/file_remote_config.h"
#include "platform/settings.h"
#include "state/config/firebase_manager.h"
#include "state/prefs/remote_pref.h"
#include "state/prefs/setting_pref.h"

namespace pellora {

void ProvideStorageServices(Context& context, const std::string& dataDir, StorageOptions options) {
  const DataFolder& folder = context.Provide<DataFolder>(dataDir);
  context.Provide<Settings>(Settings::Load(dataDir));

  const std::string prefs = folder.PathOf("prefs.json");
  // Both kinds of run start from the same file; only the store behind `PreferenceStore` differs,
  // so the code that uses it needs no check of its own.
  if (options.throwAway) {
    context.Provide<PreferenceStore>(FilePreferenceStore::Peek(prefs));
  } else {
    context.Provide<PreferenceStore, FilePreferenceStore>(prefs);
  }
  context.Provide<RemoteConfigService, FileRemoteConfig>(folder);
  context.Provide<NotificationService, DesktopNotifications>(
      options.showNotifications ? DesktopNotifications::kNotifier : "");
  context.Provide<Haptics, RumbleHaptics>();

  // All entries are read before any is saved, while the last good copy can still mend them.
  RemotePref::Instance();
  SettingPref::Instance();
  context.Provide<FirebaseManager>();
}

}  // namespace pellora
