/*
 * Puts a plain board on a changeable background and turns key presses into calls on the level
 * screen. The themes are loaded as the content is built, because Start and Update index them.
 */
#include "ad_scenes/ads_fullscreen.h"

#include "ad_scenes/level_gui_ads2.h"
#include "engine/input/input.h"

namespace pellora {

void AdsFullscreen::BuildContent() {
  levelGui = AddScreen<LevelGuiAds2>("LevelGuiAds2");
  background = levelGui->background;
  for (const char* path : {"backgrounds/splash", "backgrounds/home", "Bg/bg_1", "Bg/bg_2",
                           "Bg/bg_3", "Bg/bg_4", "Bg/bg_5"}) {
    themes.push_back(LoadSprite(path));
  }
}

void AdsFullscreen::Start() {
  background->sprite = themes[bgIndex];
  AfterStill([this] { levelGui->NewGame(); });
}

void AdsFullscreen::Update() {
  const Input& input = Input::Current();
  // One key acts in a frame: B comes before N, N before R, and R before S.
  if (input.GetKeyDown("B")) {
    // Of the seven themes, index 6 is followed by 0.
    bgIndex = (bgIndex + 1) % themes.size();
    background->sprite = themes[bgIndex];
  } else if (input.GetKeyDown("N")) {
    levelGui->NextBoard();
  } else if (input.GetKeyDown("R")) {
    levelGui->NewGame();
  } else if (input.GetKeyDown("S")) {
    levelGui->SuperUndo();
  }
}

}  // namespace pellora
