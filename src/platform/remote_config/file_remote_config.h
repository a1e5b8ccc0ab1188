#pragma once

#include <string>

#include "platform/files/data_folder.h"
#include "platform/files/durable_file.h"
#include "platform/remote_config/remote_config_service.h"

namespace pellora {

/// Fetches from `remote_config.json` in the data folder: an object from key to a scalar, a model,
/// or a model as a string. No file means no values.
class FileRemoteConfig : public RemoteConfigService, private Tracked {
 public:
  explicit FileRemoteConfig(const DataFolder& folder);

  const TextMap& Values() const override { return values_; }
  void CheckDependencies(const Tracked& owner, std::function<void(DependencyStatus)> done) override;
  void FetchAndActivate(const Tracked& owner, Action done) override;

 private:
  void Activate(TextMap values);

  std::string source_;
  DurableFile activated_;
  TextMap values_;
};

}  // namespace pellora
