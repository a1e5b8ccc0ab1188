#include "ad_scenes/ads_scenes.h"

#include "ad_scenes/level_gui_ads.h"
#include "ad_scenes/level_gui_ads2.h"
#include "ad_scenes/level_gui_ads_make_over.h"

namespace pellora {
namespace {

constexpr int kBakery = 1;
constexpr float kLossSeconds = 1;

/// The painting screens have no game-over panel, so a full holder is shown for a moment and then
/// dealt again. A finished picture keeps its Done button, and a game that the operator has started
/// meanwhile is left alone.
void DealAgainAfterLoss(PaintingLevelGui& screen) {
  screen.levelController->OnOutOfSpace.Subscribe(screen, [&screen] {
    tween::DelayedCall(screen, kLossSeconds, [&screen] {
      if (screen.levelController->IsOutOfSpace(0) && !screen.paintController->IsDone())
        screen.NewGame();
    });
  });
}

}  // namespace

void AdsScene::BuildContent() {
  levelGui = AddScreen<LevelGuiAds>("LevelGuiAds");
  levelGui->templates = {1, 1, 2, 3, 2, 1, 3, 2, 3, 1, 2, 3, 1, 2, 3, 3, 1, 2};
  levelGui->additionalTiles = {3};
  // Its 25 triples give each of the four kinds the six that the picture needs.
  levelGui->layoutId = 403;
  DealAgainAfterLoss(*levelGui);
}

void AdsScene::Start() {
  levelGui->paintController->LoadPictureWithIndex(kBakery);
  AfterStill([this] { levelGui->NewGame(); });
}

void AdsScene2::BuildContent() { levelGui = AddScreen<LevelGuiAds2>("LevelGuiAds2"); }

void AdsScene2::Start() {
  AfterStill([this] { levelGui->NewGame(); });
}

void AdsSceneMakeOver::BuildContent() {
  levelGui = AddScreen<LevelGuiAdsMakeOver>("LevelGuiAdsMakeOver");
  // Each has 18 or 19 triples, so a picture is finished as its board is.
  levelGui->layouts = {404, 402, 406, 409, 413, 415, 417};
  DealAgainAfterLoss(*levelGui);
}

void AdsSceneMakeOver::Start() {
  levelGui->paintController->LoadPictureWithIndex(levelGui->picId);
  AfterStill([this] { levelGui->NewGame(); });
}

}  // namespace pellora
