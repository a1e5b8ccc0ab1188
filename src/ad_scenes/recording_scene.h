#pragma once

#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

/// The controller of a scene that is opened by name, for filming or for trying one feature. Its
/// object fills the screen and holds all of the scene. docs/recording.md lists them.
///
/// The application has begun remote configuration by then, and the player's state is a copy.
class RecordingScene : public Component {
 public:
  /// No ad ever interrupts a film.
  void ShowInter() {}
  void ShowReward() {}

 protected:
  /// Lets a recording begin on a still screen.
  static constexpr float kStillSeconds = 2;

  /// Builds what is filmed. The scene's pools and toasts are added around it.
  virtual void BuildContent() = 0;

  /// Adds a screen in front of those added before it.
  template <class Screen>
  Screen& AddScreen(std::string name) {
    return object().AddChild(std::move(name), Stretched()).template Add<Screen>();
  }

  /// Runs `start` once the screen has been still for `kStillSeconds`.
  void AfterStill(Action start);

 private:
  void Build() final;
};

}  // namespace pellora
