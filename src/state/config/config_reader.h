#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "platform/text_map.h"
#include "state/config/remote_config_manager.h"

namespace pellora {

/// The values of all keys, ready to be put in force.
struct Configuration {
  RemoteConfigManager manager;

  std::vector<UniqTileCountLevelModel> levels;
  std::vector<UniqTileCountLevelModel> secondLevels;
  bool enableSecondLevels = true;
  UniqTileAdjusterConfigDataModel adjuster;
  MonthlyQuestModel monthlyQuest;
};

/// Reads every key from `remote`. One that is absent takes its default or its fallback under
/// "models/"; so does one that is unusable, which is logged. Any thread. Throws
/// `std::runtime_error` when a fallback is missing or broken, since the installation then is.
Configuration ReadConfiguration(const TextMap& remote, const ResourceFolder& resources);

}  // namespace pellora
