#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// The start-up scene: prepares the application, and loads the home scene behind a filling bar and
/// the cloud. It runs again whenever the player's account is replaced.
class SplashScene : public Component {
 public:
  /// The least time for which the loading screen shows.
  float minLoadingSeconds = 1;

 private:
  void Build() override;
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  Routine LoadHome();

  Handle<Image> loadingBar;
  Handle<Text> textLoading;
  Handle<Object> title;
  Curve titleCurve;
  Handle<Object> inGameDebugConsole;
  float countTime = 0;

  RoutineHandle textRoutine_;
};

}  // namespace pellora
