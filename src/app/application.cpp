/*
 * Starts the game in a fixed order: services first, then the scene list, the screen size if one is
 * given, the overlays, and last the opening scene, which is the splash unless the options name
 * another.
 */
#include "app/application.h"

#include "app/managers.h"
#include "app/scenes.h"
#include "app/services.h"
#include "foundation/constants.h"
#include "state/config/firebase_manager.h"

namespace pellora {

Application::Application(const Options& options) {
  ProvideServices(context, options);
  RegisterScenes(stage);
  if (options.size) stage.canvas.screenSize = *options.size;
  AddOverlays(stage.Scene());

  if (options.scene.empty()) {
    stage.LoadScene(SceneIndex::Splash);
  } else {
    // What the start-up and home scenes would have left behind.
    FirebaseManager::InitFirebase();
    stage.Scene().Instantiate("Managers", AddManagers);
    stage.Scene().Instantiate("Ads", AddAds);
    stage.LoadScene(options.scene);
  }
}

}  // namespace pellora
