#pragma once

#include <optional>

#include "engine/input/handlers.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/pools/base_pool.h"
#include "puzzle/rules/tile_data.h"

namespace pellora::Core::TileNS {

/// One tile on the screen: its looks, its answer to a finger, and its movements. It knows nothing
/// of the board; its `LevelController` decides what a tap means.
class Tile : public Component, public PressHandler, public ClickHandler {
 public:
  static constexpr Vec2 kSize{91, 104};
  static constexpr Color ACTIVE_COLOR{1, 1, 1, 1};
  static constexpr Color INACTIVE_COLOR{0.5f, 0.5f, 0.5f, 1};

  Handle<Image> icon;
  Handle<Image> iconGolden;

  /// Raised by every tap, whether or not the tile can be taken.
  Event<Tile&> OnTileClick;

  /// Asks to be put back in the drawing order after a press has lifted the tile out of it.
  std::function<void(Tile&)> ValidateZIndex;

  /// The sound and the feel of a press.
  Action pressFeedback;

  /// Takes the present scale as the one to rest at.
  void OnInit() { tileScale = object().scale.x; }

  /// Shows the tile face up. `golden` may be empty.
  void SetTileIcon(Sprite face, Sprite golden);

  /// Shows whether the tile can be taken. One that cannot is dimmed, and in a pile lies face down.
  void SetTileActive(TileModes mode, bool val, float duration);

  /// Whether a press is answered. Switching it off ends a press in progress.
  void SetCanClick(bool v);
  bool CanClick() const { return canClick; }
  bool IsPressed() const { return touchDown; }

  /// A tile that takes no touches lets them through to whatever it is flying over.
  void SetTakesTouches(bool takes) { touchArea_->takesTouches = takes; }

  // Each movement replaces the one before it, whose `complete` is then never called.

  void MoveTo(Vec2 worldPoint, Action complete, float duration);
  void MoveToLocal(Vec2 localPoint, float duration, float delay, Action complete,
                   Ease ease = Ease::OutQuad);

  /// The shuffle: spirals in to `radius` from the world point `center`, calls `shuffle` there, and
  /// returns. `share` has no effect.
  void Rotate(Vec2 center, float radius, float share, Action shuffle, Action complete);

  bool IsMoving() const { return tween.IsActive(); }

  /// Jumps to the end of the movement, and completes it.
  void FinishMove() { Tween(tween).Complete(); }
  void ClearAnimations();

  /// Swells, shrinks to nothing, and calls `callback`.
  void Collect(Action callback);

  /// Stops and forgets everything, for the way back to the pool.
  void ResetDefaults();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Build() override;

  void ShowFace(bool shown);
  void FadeTint(Color to, float duration);
  void SetTint(Color tint);
  void EndPress();
  Tween ScaleTo(float scale);

  Handle<Image> shadow_;
  Handle<Image> body_;
  Handle<TouchArea> touchArea_;
  Sprite front_;
  Sprite back_;

  /// The present move or spin.
  Tween tween;
  Tween seq;
  Tween scaleTween;
  Tween tintTween_;

  /// What a spin, which lights every tile up, returns to.
  Color restTint_ = ACTIVE_COLOR;

  float tileScale = 1;
  bool canClick = false;
  /// A tap was completed since the last press.
  bool clicked = false;
  bool touchDown = false;
  bool spinning_ = false;
};

}  // namespace pellora::Core::TileNS

namespace pellora {

using Core::TileNS::Tile;

class PoolTile : public BasePool<Tile> {
 public:
  PoolTile();

  /// The pool manager's, which is added on first use.
  static PoolTile& OfScene();

 private:
  void ResetObjectDefaults(Tile& pooledObject) override { pooledObject.ResetDefaults(); }
};

}  // namespace pellora
