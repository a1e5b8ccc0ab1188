#pragma once

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "platform/engine_names.h"

namespace pellora {

/// The transition that covers the screen while what is behind it changes. No touch passes it. Its
/// object fills the screen, in front of the scene.
class Cloud : public Component {
 public:
  /// The newest one.
  static inline Handle<Cloud> Instance;

  /// Seconds for which the screen stays covered.
  float delay = 0.5f;

  /// Runs `load` once the screen is covered and `complete` once it is clear again, each only while
  /// `owner` exists. Replaces a transition that is under way, and its actions.
  void Show(const Tracked& owner, Action load, Action complete = {});

  bool IsShowing() const { return cloud->object().ActiveSelf(); }

 protected:
  void Build() override;
  void Awake() override;

 private:
  void OnAnimationCompleted(const std::string& animation);
  void Run(Action& action);

  Handle<Rig> cloud;
  Action loadAction;
  Action completeAction;
  Lifetime owner_;
  Tween opening_;
};

}  // namespace pellora
