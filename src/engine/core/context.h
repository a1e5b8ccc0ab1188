#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
template <class T>
inline T* service_slot = nullptr;

[[noreturn]] void ThrowMissingService(const std::type_info& type);
}  // namespace detail

/// Owns everything that exists once per running application, and destroys it in reverse order of
/// arrival. The application holds one; a test that needs no scene can make its own. There is at
/// most one at a time, which is what lets a process launch, quit and launch again from scratch.
class Context {
 public:
  Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  static Context& Current();

  /// Makes an `Implementation` and offers it as `Service<Interface>()`, in place of any earlier
  /// one.
  template <class Interface, class Implementation = Interface, class... Args>
  Implementation& Provide(Args&&... args) {
    auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& made = *service;
    Adopt<Interface>(std::move(service));
    return made;
  }

  /// Offers an object that was made elsewhere as `Service<Interface>()`.
  template <class Interface>
  void Adopt(std::unique_ptr<std::type_identity_t<Interface>> service) {
    Interface* const made = service.release();
    Interface* const earlier = std::exchange(detail::service_slot<Interface>, made);
    endings_.push_back([made, earlier] {
      detail::service_slot<Interface> = earlier;
      delete made;
    });
  }

 private:
  std::vector<std::function<void()>> endings_;
};

/// The running application's `T`, or null when it has none.
template <class T>
T* FindService() {
  return detail::service_slot<T>;
}

/// The running application's `T`. Throws `std::logic_error` when none was provided.
template <class T>
T& Service() {
  if (!detail::service_slot<T>) detail::ThrowMissingService(typeid(T));
  return *detail::service_slot<T>;
}

/// The running application's `T`, made on first use.
template <class T>
T& AppLocal() {
  if (T* existing = FindService<T>()) return *existing;
  return Context::Current().Provide<T>();
}

}  // namespace engine
