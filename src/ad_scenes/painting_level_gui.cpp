/*
 * Links the board to the picture. A collected triple reaches OnTriple, whose overrides call
 * FlyPaint, and the item is painted when the blob lands. Once the picture is complete the Done
 * button fades in, and pressing it fades the canvas and plays the outro. BeginLevel takes all of
 * this back for the next game.
 */
#include "ad_scenes/painting_level_gui.h"

#include "foundation/extensions/random_extensions.h"
#include "foundation/extensions/spiral_flight.h"

namespace pellora {
namespace {

constexpr int kMiddleOfTriple = 1;

constexpr float kFadeSeconds = 0.3f;
constexpr float kDoneFadeSeconds = 0.5f;

constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightTurn = -45;
constexpr float kBurstSeconds = 1;

Object& Spawn(Object& parent, std::string name, const Template& source, Vec2 position) {
  return parent.Instantiate(std::move(name), [&](Object& copy) {
    copy.SetWorldPosition(position);
    source(copy);
  });
}

}  // namespace

void PaintingLevelGui::Awake() {
  RecordingLevelGui::Awake();
  UseFaces(icons);
  levelController->OnTileCollect = [this](int, Tile& view, TileData& tile, int place) {
    // Only the middle tile reports, so a triple calls OnTriple once.
    if (place == kMiddleOfTriple) OnTriple(tile.type, view.object().WorldPosition());
  };
  paintController->PaintDone = [this] { ShowDone(); };
  btnDone->onClick.Subscribe(*this, [this] { PlayOutro(); });
}

void PaintingLevelGui::BeginLevel() {
  for (const auto& part : fade) part->opacity = 0;
  RecordingLevelGui::BeginLevel();
  btnDone->SetActive(false);
  outro_->Hide();
  // The fade of an outro may still be running, and would pull the opacity down again after it is
  // set to 1.
  tween::KillAll(canvas);
  canvas->opacity = 1;
}

void PaintingLevelGui::StartAnim() {
  for (const auto& part : fade) {
    part->opacity = 0;
    tween::Opacity(part, 1, kFadeSeconds);
  }
  RecordingLevelGui::StartAnim();
}

void PaintingLevelGui::FlyPaint(int kind, Vec2 from, int item, int colour) {
  Object& blob = Spawn(*fxContainer, "blob", colors.at(kind), from);
  const Vec2 target = paintController->GetItemPosition(item);
  // Measured from the target back to the start, then turned by -45 degrees: a direction of 90
  // gives an axis of 45.
  const float axis = RandomExtensions::AngleDeg(from - target) + kFlightTurn;
  VelkinExtension::DoCurve(blob, target, axis, kFlightSeconds)
      .OnComplete([this, &blob, kind, item, colour] {
        // The burst takes its place from the blob, so it is spawned before the blob is destroyed.
        Object& burst = Spawn(*fxContainer, "burst", explosions.at(kind), blob.WorldPosition());
        blob.Destroy();
        tween::DelayedCall(burst, kBurstSeconds, [&burst] { burst.Destroy(); });
        paintController->Paint(item, colour);
      });
}

void PaintingLevelGui::CancelFlights() {
  for (const auto& effect : fxContainer->Children()) {
    // Killed first, because the landing and the burst's delayed removal both refer to the object
    // destroyed next.
    tween::KillAll(*effect);
    effect->Destroy();
  }
}

void PaintingLevelGui::ShowDone() {
  btnDone->SetActive(true);
  btnDone->object().opacity = 0;
  tween::Opacity(btnDone, 1, kDoneFadeSeconds);
}

void PaintingLevelGui::PlayOutro() {
  btnDone->SetActive(false);
  tween::Opacity(canvas, 0, kFadeSeconds);
  outro_->Play(*paintController);
}

}  // namespace pellora
