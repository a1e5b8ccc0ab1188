#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "platform/remote_config/remote_config_service.h"

namespace pellora {

struct Configuration;

/// Keeps `RemoteConfigManager`, and the levels that `PlayerPref` holds, in step with the
/// remote-configuration service.
class FirebaseManager : public Tracked {
 public:
  /// Puts the values that the device already has in force, so that there is a configuration from
  /// the moment this exists.
  FirebaseManager();

  /// Loads what the device has at once, then fetches. What the fetch brings is read on a worker
  /// thread and put in force at the start of a later frame; nothing waits for it.
  static void InitFirebase();

  /// What the last check of the service reported.
  static DependencyStatus dependencyStatus();

 private:
  void LoadRemoteConfig();
  void OnDependenciesChecked(DependencyStatus status);
  void OnFetched();
  void Publish(Configuration config, TextMap values);

  DependencyStatus status_ = DependencyStatus::Unavailable;

  /// What the configuration in force was read from. The same values are not read twice.
  std::optional<TextMap> loaded_;
};

}  // namespace pellora
