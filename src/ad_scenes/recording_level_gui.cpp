/*
 * Runs one puzzle board for filming: it builds the background and play area, gives the tiles a
 * drawn pointer, and deals a chosen layout. A derived screen fills `tileIds` before it calls
 * `Play`, which stores the level so that `Restart` can deal the same one again. Dealing has two
 * overridable steps, laying the tiles out and then bringing them in, and the booster calls go
 * straight to the level controller.
 */
#include "ad_scenes/recording_level_gui.h"

#include "ad_scenes/cursor_pointer.h"
#include "foundation/kit/kit.h"
#include "level_screen/play_wiring.h"
#include "level_screen/theme_cycle.h"
#include "state/audio/audio_manager.h"

namespace pellora {
namespace {

constexpr int kPlayer = 0;
constexpr int kFairShuffle = 100;
constexpr float kThemeFadeSeconds = 0.3f;

}  // namespace

void RecordingLevelGui::BuildBoard(float top, const PlayAreaOptions& options) {
  background = kit::Background(object(), "background", "Bg/bg_0");
  canvas = object().AddChild("canvas", Stretched());
  levelController =
      WireToGame(BuildPlayArea(canvas->AddChild("playArea", Stretched({.top = top})), options));
  // The tiles enter from beyond the screen, not just from beyond the play area.
  levelController->canvas = canvas;

  cursorUp = LoadSprite("promo/cursor_up");
  cursorDown = LoadSprite("promo/cursor_down");
}

void RecordingLevelGui::Awake() {
  SetCursor(cursorUp);
  levelController->OnNewTile = [this](Tile& tile) {
    // A tile from the pool may have been laid out before.
    if (!tile.object().Get<CursorPointer>()) tile.object().Add<CursorPointer>(cursorDown, cursorUp);
  };
}

void RecordingLevelGui::UseFaces(std::vector<Sprite> faces) {
  // The list moves into the function, which is then copied into both resolvers. A kind with no
  // face in the list makes `at` throw.
  const auto face = [faces = std::move(faces)](const TileData& tile) {
    return faces.at(tile.type);
  };
  levelController->tileResolve = face;
  levelController->goldTileResolve = [face](const TileData& tile, int) { return face(tile); };
}

void RecordingLevelGui::Play(int layout) {
  levelProperty = {};
  levelProperty.name = "Board " + std::to_string(layout);
  // The number of kinds is taken from `tileIds` at this moment, so a later change to that list
  // does not reach the stored level.
  levelProperty.boardProperties = {
      {.id = layout, .uniqTileCount = static_cast<int>(tileIds.size())}};
  Restart();
}

void RecordingLevelGui::Restart() {
  BeginLevel();
  StartAnim();
}

void RecordingLevelGui::BeginLevel() {
  levelController->StartGame(levelProperty, tileIds);
  AudioManager::Instance->OnBgMusic();
}

void RecordingLevelGui::BoardChanged(int boardIndex, int /*totalBoard*/) {
  // The first board is skipped because `Restart` brings it in itself; a second call would start
  // its entrance twice.
  if (boardIndex > 0) levelController->StartAnim();
}

void RecordingLevelGui::NextTheme() {
  // The old picture vanishes at once and only the new one fades in, over whatever lies behind the
  // background.
  background->sprite = NextThemeBlur(tid);
  background->color.a = 0;
  tween::Fade(*background, 1, kThemeFadeSeconds);
}

void RecordingLevelGui::SuperUndo() { levelController->SuperUndo(kPlayer); }
void RecordingLevelGui::Undo() { levelController->Undo(kPlayer); }
void RecordingLevelGui::Shuffle() { levelController->Shuffle(kPlayer, kFairShuffle); }

}  // namespace pellora
