#pragma once

#include <vector>

#include "puzzle/play/play_area.h"

namespace pellora {

/// What the level screens of the recording scenes share: one board of chosen kinds under a drawn
/// pointer, with free boosters and no lives, clocks or saving. Its object fills the screen.
class RecordingLevelGui : public Component {
 public:
  Handle<LevelController> levelController;
  Handle<Image> background;

  virtual void NewGame() = 0;
  virtual void NextBoard() = 0;
  void NextTheme();

  /// Deals the same level again.
  void Restart();
  virtual void StartAnim() { levelController->StartAnim(); }

  void SuperUndo();
  void Undo();
  void Shuffle();

  /// A cleared board is left on show.
  void OnCompleted(int /*goldenTileCollected*/) {}

  /// For a level of several boards: brings in each one after the first.
  void BoardChanged(int boardIndex, int totalBoard);

 protected:
  /// The layouts that were made for filming.
  static constexpr int kFirstLayout = 400;
  static constexpr int kLastLayout = 449;

  /// Goes round the layouts for filming; one beyond them is followed by the first.
  static int LayoutAfter(int id) { return id >= kLastLayout ? kFirstLayout : id + 1; }

  /// For `Build`: the background, and on `canvas` a play area that starts `top` below the top.
  void BuildBoard(float top, const PlayAreaOptions& options);

  void Awake() override;

  /// Plays a layout with `tileIds`.
  void Play(int layout);

  /// Lays `levelProperty` out, off screen.
  virtual void BeginLevel();

  /// Shows these faces, by kind, in place of the game's own.
  void UseFaces(std::vector<Sprite> faces);

  /// Holds all that stands in front of the background during play.
  Handle<Object> canvas;

  /// The kinds that are dealt, from 0.
  std::vector<int> tileIds;

 private:
  LevelProperty levelProperty;
  Sprite cursorUp;
  Sprite cursorDown;
  int tid = 0;
};

}  // namespace pellora
