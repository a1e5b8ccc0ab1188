/*
 * Joins a plain board to a game-over dialog: running out of space shows it, and its button hides
 * it and takes tiles back with a super undo.
 */
#include "ad_scenes/level_gui_ads2.h"

namespace pellora {

void LevelGuiAds2::Build() {
  BuildBoard(/*top=*/0, {.holderAt = {0, 150}, .boardBottom = 290});
  tileIds = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  dlgOver = object().AddChild("DialogGameOverAds", Stretched()).Add<DialogGameOverAds>();
  dlgOver->Hide();
}

void LevelGuiAds2::Awake() {
  RecordingLevelGui::Awake();
  Instance = this;
  if (!tiles.empty()) UseFaces(tiles);
  dlgOver->playOn->onClick.Subscribe(*this, [this] {
    dlgOver->Hide();
    SuperUndo();
  });
  levelController->OnOutOfSpace.Subscribe(*this, [this] { dlgOver->Show(); });
}

void LevelGuiAds2::NextBoard() {
  layoutId = LayoutAfter(layoutId);
  NewGame();
}

void LevelGuiAds2::BeginLevel() {
  // A new game can begin while the dialog is still up.
  dlgOver->Hide();
  RecordingLevelGui::BeginLevel();
}

}  // namespace pellora
