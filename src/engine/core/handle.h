#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// Tells whether a `Tracked` object still exists. Main thread only.
class Lifetime {
 public:
  /// A lifetime that is already over.
  Lifetime() = default;

  bool Alive() const { return alive_ && *alive_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  std::shared_ptr<bool> alive_;
};

/// The base of anything that handles may point at and that may own a subscription, a tween or a
/// queued call. Code that is not a class of its own can hold a plain `Tracked` as its owner.
class Tracked {
 public:
  Tracked() { lifetime_.alive_ = std::make_shared<bool>(true); }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  const Lifetime& GetLifetime() const { return lifetime_; }

 protected:
  /// Empties every handle and ends everything owned, ahead of the destructor.
  void Expire() { *lifetime_.alive_ = false; }

 private:
  Lifetime lifetime_;
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle();
}

/// A pointer to a `Tracked` object that reads empty once the object is gone. Following an empty
/// handle throws `std::logic_error`. `T` may be incomplete wherever a handle is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), lifetime_(target.GetLifetime()) {}
  Handle(T* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime()) {}

  /// The target, or null.
  T* Get() const { return lifetime_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return lifetime_.Alive(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifetime_.Alive()) detail::ThrowEmptyHandle();
    return *target_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace engine
