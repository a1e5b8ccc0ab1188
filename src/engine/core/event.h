#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

using Action = std::function<void()>;

/// A list of listeners, called in the order in which they subscribed. A subscription ends with its
/// owner. While the event is being raised, listeners may subscribe (heard from the next time on),
/// unsubscribe, and destroy any owner or the event itself.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) noexcept = default;
  ~Event() { Clear(); }

  void Subscribe(const Tracked& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !entry->owner.Alive(); });
    listeners_.push_back(
        std::make_shared<Listener>(Listener{owner.GetLifetime(), std::move(listener)}));
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Tracked& owner) {
    for (const auto& entry : listeners_) {
      if (entry->owner == owner.GetLifetime()) entry->owner = {};
    }
  }

  void Clear() {
    for (const auto& entry : listeners_) entry->owner = {};
    listeners_.clear();
  }

  void Raise(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& entry : listeners) {
      if (entry->owner.Alive()) entry->call(args...);
    }
  }

 private:
  struct Listener {
    Lifetime owner;
    std::function<void(Args...)> call;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
