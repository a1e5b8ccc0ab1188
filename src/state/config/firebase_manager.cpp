/*
 * Compares the service's values with `loaded_` and reads a new configuration only when they
 * differ. Values already on the device are read and published at once, on the calling thread;
 * fetched ones are read on a worker thread and published by the action it returns. Both ways end
 * in `Publish`, which records the source values and replaces the models and the level lists
 * together.
 */
#include "state/config/firebase_manager.h"

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "foundation/log_utils.h"
#include "platform/analytics/analytics_service.h"
#include "state/config/config_reader.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

void ReportLaunch() {
  auto* const analytics = FindService<AnalyticsService>();
  if (!analytics) return;
  const int launchCount = RemotePref::Instance().LaunchCount;
  analytics->SetUserProperty("launchCount", std::to_string(launchCount));
  // On the first launch the three properties start at "0"; later launches leave them alone.
  if (launchCount != 1) return;
  for (const char* property : {"level", "coin", "diamond"})
    analytics->SetUserProperty(property, "0");
}

}  // namespace

FirebaseManager::FirebaseManager() { LoadRemoteConfig(); }

void FirebaseManager::InitFirebase() {
  auto& self = Service<FirebaseManager>();
  self.LoadRemoteConfig();
  Service<RemoteConfigService>().CheckDependencies(
      self, [&self](DependencyStatus status) { self.OnDependenciesChecked(status); });
}

DependencyStatus FirebaseManager::dependencyStatus() { return Service<FirebaseManager>().status_; }

void FirebaseManager::LoadRemoteConfig() {
  const TextMap& values = Service<RemoteConfigService>().Values();
  // The empty `loaded_` of a new manager differs from any map, even one without entries, so the
  // first call does read. A broken fallback throws out of here.
  if (values != loaded_) Publish(ReadConfiguration(values, Resources()), values);
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
  status_ = status;
  // Without the service nothing is fetched, and the configuration already published stays in
  // force.
  if (status != DependencyStatus::Available) {
    LogUtils::Log("Remote configuration is unavailable");
    return;
  }
  ReportLaunch();
  Service<RemoteConfigService>().FetchAndActivate(*this, [this] { OnFetched(); });
}

void FirebaseManager::OnFetched() {
  const TextMap& values = Service<RemoteConfigService>().Values();
  if (values == loaded_) return;
  // The worker gets its own copies of the values and the resources, and so does not read the
  // service's map while it may change.
  MainThread().RunInBackground(*this, [this, values, resources = Resources()]() -> Action {
    try {
      return [this, values, config = ReadConfiguration(values, resources)]() mutable {
        // The service may have taken newer values during the reading; this older result is then
        // dropped.
        const bool overtaken = values != Service<RemoteConfigService>().Values();
        if (!overtaken) Publish(std::move(config), std::move(values));
      };
    } catch (const std::runtime_error& error) {
      log::Error("Remote configuration is not reloaded: {}", error.what());
      // An empty action, so the configuration in force stays and `loaded_` still describes it.
      return [] {};
    }
  });
}

void FirebaseManager::Publish(Configuration config, TextMap values) {
  loaded_ = std::move(values);
  RemoteConfigManager::PutInForce(std::move(config.manager));

  // Not before the models: a first run takes its lives, coins and diamonds from them.
  auto& player = PlayerPref::Instance();
  player.UniqTileCountLevelModels = std::move(config.levels);
  player.SecondFullRandomLevels = std::move(config.secondLevels);
  player.EnableSecondFullRandomLevels = config.enableSecondLevels;
  player.UniqTileAdjusterConfigDataModel = std::move(config.adjuster);
  player.MonthlyQuest = std::move(config.monthlyQuest);
}

}  // namespace pellora
