#pragma once

#include <functional>

#include "engine/core/event.h"
#include "platform/text_map.h"

namespace pellora {

enum class DependencyStatus { Available, Unavailable };

/// The source of remote configuration. Main thread only; answers come in a later frame, if `owner`
/// still exists.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  /// The values last activated, in this run or an earlier one.
  virtual const TextMap& Values() const = 0;

  virtual void CheckDependencies(const Tracked& owner,
                                 std::function<void(DependencyStatus)> done) = 0;

  /// A fetch that fails leaves the values as they are, and ends in `done` too.
  virtual void FetchAndActivate(const Tracked& owner, Action done) = 0;
};

}  // namespace pellora
