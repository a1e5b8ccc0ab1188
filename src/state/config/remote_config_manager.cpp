#include "state/config/remote_config_manager.h"

#include <list>

#include "engine/core/context.h"

namespace pellora {
namespace {

/// Every configuration that has been in force, the newest last. A screen may still refer to any.
struct Configurations {
  std::list<RemoteConfigManager> all;
};

}  // namespace

RemoteConfigManager& RemoteConfigManager::Instance() {
  return Service<Configurations>().all.back();
}

void RemoteConfigManager::PutInForce(RemoteConfigManager config) {
  AppLocal<Configurations>().all.push_back(std::move(config));
}

}  // namespace pellora
