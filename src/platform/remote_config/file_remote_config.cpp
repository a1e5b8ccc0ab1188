/*
 * Serves configuration values from memory, starting with those activated last. A fetch reads and
 * parses the source in the background, then hands back an action that activates the result and
 * answers the caller.
 */
#include "platform/remote_config/file_remote_config.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace pellora {
namespace {

// A missing file gives an empty map, which clears the values when activated; nullopt means failure
// and leaves them alone.
std::optional<TextMap> Fetch(const std::string& path) {
  try {
    return ParseTextMap(FileSystem::Real().Read(path).value_or("{}"));
  } catch (const std::runtime_error& error) {
    log::Warning("Remote configuration is not fetched from {}: {}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace

FileRemoteConfig::FileRemoteConfig(const DataFolder& folder)
    : source_(folder.PathOf("remote_config.json")),
      activated_(folder.PathOf("activated_config.json")) {
  activated_.Load([this](const std::string& text) { values_ = ParseTextMap(text); });
}

void FileRemoteConfig::CheckDependencies(const Tracked& owner,
                                         std::function<void(DependencyStatus)> done) {
  MainThread().Post(owner, [done = std::move(done)] { done(DependencyStatus::Available); });
}

void FileRemoteConfig::FetchAndActivate(const Tracked& owner, Action done) {
  // The background work uses its own copy of the path and touches no member.
  MainThread().RunInBackground(
      *this, [this, path = source_, asker = owner.GetLifetime(), done = std::move(done)] {
        return Action([this, asker, done, fetched = Fetch(path)] {
          if (fetched) Activate(*fetched);
          // The task belongs to this object, so the values are activated even if the asker is
          // gone; only its answer is dropped.
          if (asker.Alive()) done();
        });
      });
}

void FileRemoteConfig::Activate(TextMap values) {
  // Fetching the same values again costs no write.
  if (values == values_) return;
  values_ = std::move(values);
  activated_.Save(ToJsonText(values_));
}

}  // namespace pellora
