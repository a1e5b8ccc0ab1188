#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Graphic;

/// Seconds of game time that the current frame covers.
float DeltaTime();

/// Seconds of game time since the application started.
double GameTime();

/// A piece of behaviour or looks on an object.
///
/// When a branch is activated, as on a scene load, all of its `Awake` hooks run first, parents
/// before children, and then all of its `OnEnable` hooks.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }

  /// Shows or hides the whole object.
  void SetActive(bool active) { object_->SetActive(active); }

  /// Switches this component alone. While off it is not updated, drawn or touched.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  bool IsActiveAndEnabled() const { return enabled_ && object_->ActiveInTree(); }

  /// Runs `routine` up to its first wait, and on from there until it ends or this object is
  /// deactivated. On an inactive object it does not run at all.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Saves the walks of every frame from asking for the type of every component.
  virtual Graphic* AsGraphic() { return nullptr; }

 protected:
  /// Makes the objects that this component refers to. Runs when it is added, active or not, and
  /// possibly while the previous scene is still on show: it builds looks and reads no game state.
  virtual void Build() {}

  /// The creation hook: once, when the object is first active in the tree.
  virtual void Awake() {}

  /// The activation hook.
  virtual void OnEnable() {}

  /// Once, before the first `Update` and before the object is first drawn.
  virtual void Start() {}

  virtual void Update() {}

  /// After every `Update`, routine and tween of the frame.
  virtual void LateUpdate() {}

  /// The deactivation hook.
  virtual void OnDisable() {}

  /// Runs only where `Awake` has.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Stage;

  void Wake();
  void SyncEnabled();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  ///< Between `OnEnable` and `OnDisable`.
  bool started_ = false;
};

/// Lets a function that works on an object be given a component on it, or a handle to either.
class ObjectRef {
 public:
  ObjectRef(Object& object) : object_(object) {}
  ObjectRef(const Component& component) : object_(component.object()) {}
  template <class T>
  ObjectRef(const Handle<T>& handle) : ObjectRef(*handle) {}

  Object& operator*() const { return object_; }
  Object* operator->() const { return &object_; }

 private:
  Object& object_;
};

}  // namespace engine
