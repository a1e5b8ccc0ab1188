#include "foundation/kit/kit.h"
#include "state/splash/splash_scene.h"

namespace pellora {

void SplashScene::Build() {
  Object& root = object();
  kit::Background(root, "background", "backgrounds/splash");

  // Up and back down within one loop.
  title = kit::Picture(root, "title", "logo/pellora", {.at = {0, 310}}).object();
  titleCurve = {{0, 0}, {0.5f, 0.5f}, {1, 0}};

  Object& track = kit::Picture(root, "track", "ui/bar_track",
                               {.at = {0, 150}, .size = {500, 44}, .anchor = anchor::kBottom})
                      .object();
  loadingBar = kit::Picture(track, "loadingBar", "ui/bar_fill_go", Stretched());
  loadingBar->fillAmount = 0;

  // Set from the left, so that the word stands still while its dots come and go.
  textLoading = kit::Title(
      track, "textLoading",
      {.text = "Loading", .at = {70, 66}, .size = {300, 60}, .fontSize = 44, .align = Align::Left});
}

}  // namespace pellora
