#pragma once

#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

/// A component that exists once for the whole application: the first one survives scene loads, and
/// any later one removes its own object. `T` is the component's own class.
template <class T>
class SingletonPersistent : public Component {
 public:
  static T* Instance() { return instance_.Get(); }

  void Awake() override {
    if (instance_) return object().Destroy();
    instance_ = static_cast<T*>(this);
    object().KeepAcrossScenes();
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace pellora
