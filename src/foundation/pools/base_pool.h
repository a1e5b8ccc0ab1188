#pragma once

#include <algorithm>
#include <deque>

#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

namespace detail {
void LogPoolWithoutTemplate(const Component& pool);
}

/// A queue of idle copies of a template. `T` is the component that each copy carries.
template <class T>
class ObjectPoolMB : public Component {
 public:
  static constexpr int kDefaultSize = 5;

  /// Each copy is an object named `name` and filled by `source`.
  ObjectPoolMB(std::string name, Template source, int startingPoolSize = kDefaultSize)
      : name_(std::move(name)), _template(std::move(source)), _startingPoolSize(startingPoolSize) {}

  /// The oldest idle copy, still inactive; a new one when none is idle.
  T& ActivateFromPool() {
    // A copy is gone when the parent that it was last lent to has been destroyed.
    while (!_objectPool.empty() && !_objectPool.front()) _objectPool.pop_front();
    if (_objectPool.empty()) CreateInitialPool(1);
    T& copy = *_objectPool.front();
    _objectPool.pop_front();
    return copy;
  }

  void ReturnToPool(T& objectToReturn) {
    ResetObjectDefaults(objectToReturn);
    objectToReturn.object().SetActive(false);
    _objectPool.emplace_back(objectToReturn);
  }

  void CreateInitialPool(int startingPoolSize) {
    for (int i = 0; i < startingPoolSize; ++i) {
      Object& copy = object().Instantiate(name_, [this](Object& made) {
        _template(made);
        made.SetActive(false);
      });
      _objectPool.emplace_back(copy.Get<T>());
    }
  }

 protected:
  /// Runs on every copy that comes back.
  virtual void ResetObjectDefaults(T& /*pooledObject*/) {}

  void Awake() override {
    if (_template) return CreateInitialPool(_startingPoolSize);
    detail::LogPoolWithoutTemplate(*this);
    SetEnabled(false);
  }

  std::deque<Handle<T>> _objectPool;

 private:
  std::string name_;
  Template _template;
  int _startingPoolSize;
};

/// A pool that also knows which copies are handed out.
template <class T>
class BasePool : public ObjectPoolMB<T> {
 public:
  using ObjectPoolMB<T>::ObjectPoolMB;

  /// Hands out a copy, moved in front of the children of `parent` when one is given.
  T& Obtain(Object* parent, bool active) {
    T& copy = this->ActivateFromPool();
    if (parent) copy.object().SetParent(*parent);
    copy.object().SetActive(active);
    allocated.emplace_back(copy);
    return copy;
  }

  /// Takes a copy back. One that is not handed out is left alone, so that a late callback after
  /// `FreeAll` cannot put it in the queue twice.
  void Free(T& item) {
    const auto entry = std::find(allocated.begin(), allocated.end(), &item);
    if (entry == allocated.end()) return;
    allocated.erase(entry);
    this->ReturnToPool(item);
  }

  void FreeAll() {
    for (const Handle<T>& copy : std::exchange(allocated, {})) {
      if (copy) this->ReturnToPool(*copy);
    }
  }

 protected:
  std::vector<Handle<T>> allocated;
};

}  // namespace pellora
