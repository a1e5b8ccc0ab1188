/*
 * Gives a tile its pictures, its tint, its answer to a press and its animations. Separate tween
 * handles drive travel, collecting, press scaling and tint, so a tile can fly while its tint still
 * fades. A new move or spin first goes through ClearAnimations, which drops the running one. While
 * a tile spins, spinning_ holds back tint changes and the shadow, and the tint asked for meanwhile
 * waits in restTint_ until the spin ends or is cut short.
 */
#include "puzzle/play/tile.h"

#include "foundation/kit/kit.h"
#include "foundation/pools/pool_manager.h"

namespace pellora::Core::TileNS {
namespace {

constexpr float kPressedScale = 1.3f;
constexpr float kPressTime = 0.3f;

constexpr float kPopScale = 1.1f;
constexpr float kPopTime = 0.1f;
constexpr float kShrinkTime = 0.3f;

constexpr float kSpinTime = 1;
constexpr float kFullTurn = 360;
/// Where a spin stops closing in, changes the face and heads home.
constexpr float kTurningAngle = 270;
constexpr float kTintAfterSpinTime = 0.3f;

// Up to 270 degrees the tile circles the centre while its distance goes evenly from the starting
// one to `radius`; at 135 it is halfway between the two. After that it flies straight from the
// point reached at 270 back to `start`, so 315 is halfway home and 360 is exactly `start`.
Vec2 PointOfSpin(Vec2 start, Vec2 center, float radius, float angle) {
  if (angle > kTurningAngle) {
    return Lerp(PointOfSpin(start, center, radius, kTurningAngle), start,
                (angle - kTurningAngle) / (kFullTurn - kTurningAngle));
  }
  const float distance = Distance(start, center);
  // A tile that lies on the centre has no direction, and dividing by its zero distance would spoil
  // the position, so it sets out along the x axis.
  const Vec2 direction = distance > 0 ? (start - center) / distance : Vec2{1, 0};
  return center + direction.Rotated(angle) * Lerp(distance, radius, angle / kTurningAngle);
}

}  // namespace

void Tile::Build() {
  Object& root = object();
  root.sizeDelta = kSize;
  touchArea_ = root.Add<TouchArea>();
  shadow_ = kit::Picture(root, "shadow", "Tiles/shadow", {.at = {2, -5}});
  body_ = kit::Picture(root, "body", "Tiles/body");
  iconGolden = kit::Picture(root, "iconGolden", "", {.size = kSize});
  icon = kit::Picture(root, "icon", "", {.at = {0, 5}, .size = {76, 76}});
  // Kept because ShowFace swaps the body's sprite, and the front must be there to swap back to.
  front_ = body_->sprite;
  back_ = LoadSprite("Tiles/back");
}

void Tile::SetTileIcon(Sprite face, Sprite golden) {
  icon->sprite = std::move(face);
  ShowFace(true);
  // Must be read before the next line moves `golden` away.
  iconGolden->SetActive(static_cast<bool>(golden));
  iconGolden->sprite = std::move(golden);
}

void Tile::ShowFace(bool shown) {
  icon->SetActive(shown);
  body_->sprite = shown ? front_ : back_;
}

void Tile::SetTileActive(TileModes mode, bool val, float duration) {
  SetCanClick(val);
  ShowFace(val || mode == TileModes::None);
  restTint_ = val ? ACTIVE_COLOR : INACTIVE_COLOR;
  // During a spin only restTint_ changes; the end of the spin fades to it.
  if (!spinning_) FadeTint(restTint_, duration);
}

void Tile::FadeTint(Color to, float duration) {
  tintTween_.Kill();
  const Color from = body_->color;
  // Equal colours still go through SetTint, because the shadow also depends on spinning_: a fully
  // lit tile gets its shadow back this way when a spin ends.
  if (duration <= 0 || from == to) return SetTint(to);
  tintTween_ = tween::Number(*this, 0, 1, duration,
                             [this, from, to](float t) { SetTint(Lerp(from, to, t)); });
}

// A dimmed or spinning tile casts no shadow: layer upon layer would turn the tiles beneath black.
void Tile::SetTint(Color tint) {
  body_->color = icon->color = iconGolden->color = tint;
  // Maps the dimmed grey to 0 and full white to 1, so a red of 0.75, halfway through a fade, gives
  // a shadow of half strength.
  const float brightness = (tint.r - INACTIVE_COLOR.r) / (ACTIVE_COLOR.r - INACTIVE_COLOR.r);
  shadow_->color.a = spinning_ ? 0 : brightness;
}

void Tile::SetCanClick(bool v) {
  canClick = v;
  if (!v && touchDown) EndPress();
}

void Tile::OnPointerDown(const PointerEvent&) {
  clicked = false;
  if (!canClick) return;
  touchDown = true;
  object().SetAsLastSibling();
  // Scales from the resting size and not the present one, so quick repeated presses do not make
  // the tile grow further each time.
  ScaleTo(tileScale * kPressedScale);
  if (pressFeedback) pressFeedback();
}

void Tile::OnPointerUp(const PointerEvent&) {
  if (touchDown) EndPress();
}

void Tile::OnPointerClick(const PointerEvent&) {
  clicked = true;
  OnTileClick.Raise(*this);
}

void Tile::EndPress() {
  touchDown = false;
  // `clicked` is read only once the tile has shrunk back, so a click that arrives just after the
  // release still counts and the drawing order is left alone.
  ScaleTo(tileScale).OnComplete([this] {
    if (!clicked && ValidateZIndex) ValidateZIndex(*this);
  });
}

Tween Tile::ScaleTo(float scale) {
  scaleTween.Kill();
  return scaleTween = tween::Scale(*this, scale, kPressTime);
}

void Tile::MoveTo(Vec2 worldPoint, Action complete, float duration) {
  ClearAnimations();
  tween = tween::Move(*this, worldPoint, duration).OnComplete(std::move(complete));
}

void Tile::MoveToLocal(Vec2 localPoint, float duration, float delay, Action complete, Ease ease) {
  ClearAnimations();
  tween = tween::LocalMove(*this, localPoint, duration)
              .SetDelay(delay)
              .SetEase(ease)
              .OnComplete(std::move(complete));
}

void Tile::Rotate(Vec2 center, float radius, float /*share*/, Action shuffle, Action complete) {
  ClearAnimations();
  // Set before the tint, so that SetTint already hides the shadow.
  spinning_ = true;
  FadeTint(ACTIVE_COLOR, 0);

  const Vec2 start = object().WorldPosition();
  tween = tween::Make(*this, kSpinTime, [=, this] {
    return [=, this, turned = false](float t) mutable {
      const float angle = t * kFullTurn;
      object().SetWorldPosition(PointOfSpin(start, center, radius, angle));
      // The first step past 270 degrees, which is t above 0.75, swaps the face; `turned` keeps
      // later steps from doing it again.
      if (angle > kTurningAngle && !std::exchange(turned, true) && shuffle) shuffle();
    };
  });
  tween.OnComplete([this, complete = std::move(complete)] {
    // Cleared first, or SetTint would go on hiding the shadow. `complete` runs last, so that a new
    // spin started from it keeps its own state.
    spinning_ = false;
    FadeTint(restTint_, kTintAfterSpinTime);
    if (complete) complete();
  });
}

void Tile::ClearAnimations() {
  std::exchange(tween, {}).Kill();
  // A spin cut short leaves the tile where it is, but its resting tint must be restored at once,
  // since the spin's own ending will not run.
  if (std::exchange(spinning_, false)) FadeTint(restTint_, 0);
}

void Tile::Collect(Action callback) {
  seq.Kill();
  // The press tween also drives the scale and would fight the swelling. A move in progress is left
  // running.
  scaleTween.Kill();
  seq = Sequence(*this)
            .Append(tween::Scale(*this, kPopScale, kPopTime))
            .Append(tween::Scale(*this, 0.0f, kShrinkTime))
            .OnComplete(std::move(callback));
}

void Tile::ResetDefaults() {
  // Cleared directly, because SetCanClick would end a press by starting another scale tween on a
  // tile that is being put away.
  canClick = clicked = touchDown = false;
  ClearAnimations();
  for (const Tween& running : {seq, scaleTween, tintTween_}) running.Kill();
  OnTileClick.Clear();
  ValidateZIndex = {};
  pressFeedback = {};
  SetTakesTouches(true);
}

}  // namespace pellora::Core::TileNS

namespace pellora {

PoolTile::PoolTile() : BasePool("Tile", [](Object& made) { made.Add<Tile>(); }) {}

// Needs a live PoolManager, whose instance is dereferenced unchecked. The first call creates the
// pool and stores it there; later calls find it.
PoolTile& PoolTile::OfScene() {
  PoolManager& pools = *PoolManager::Instance;
  if (!pools.poolTile) pools.poolTile = pools.AddPool<PoolTile>("poolTile");
  return *pools.poolTile;
}

}  // namespace pellora
