/*
 * Small effects that reward screens call as their chests, buttons and prizes appear. Tweens are
 * returned so that a caller can chain or await them, and the routines wait for a fixed time before
 * they act.
 */
#include "level_screen/rewards/reward_effects.h"

#include "foundation/kit/effects.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_particle.h"
#include "state/audio/audio_manager.h"

namespace pellora::reward_effects {
namespace {

constexpr float kLidSeconds = 0.8f;
constexpr float kButtonFxDelay = 0.5f;
/// Large enough to reach out from behind a button.
constexpr float kButtonFxScale = 2.2f;

/// Fires once, and takes its object away when it has settled or its screen closes.
class ConfettiShot : public Component {
 private:
  void Build() override {
    confetti_ = kit::Confetti(object());
    confetti_->settings.loop = false;
    confetti_->settings.spread = 70;
  }
  void Update() override {
    if (!confetti_->IsAlive()) object().Destroy();
  }
  // Update stops with the screen, so a shot that is hidden halfway has to be removed here.
  void OnDisable() override { object().Destroy(); }

  Handle<ParticleSystem> confetti_;
};

}  // namespace

void Burst(Object& parent, Vec2 position, float scale) {
  if (!PoolManager::Instance) return;
  PoolManager::Instance->poolFxTileCollect->PlayAt(parent, position).object().SetScale(scale);
}

void PlaySound(int effect) {
  if (AudioManager::Instance) AudioManager::Instance->PlayEffect(effect);
}

void PlaySound(const char* path) {
  if (AudioManager::Instance) AudioManager::Instance->PlayEffect(LoadSound(path));
}

Routine LidFliesUp(Handle<Object> chest) {
  co_await Seconds(kLidSeconds);
  PlaySound(AudioManager::SFX_OPEN_CHEST);
  // A child of the chest's parent, so that the chest's own scale does not affect it.
  Object& shot = chest->Parent()->AddChild("confetti");
  // Placed before the component is added, since that is what creates the confetti.
  shot.SetWorldPosition(chest->WorldPosition());
  shot.Add<ConfettiShot>();
}

Tween PopIn(ObjectRef button, float scale, float seconds) {
  // An earlier bounce still running would pull against the new one.
  tween::KillAll(button);
  button->SetScale(0);
  button->SetActive(true);
  // OutBack goes a little past the target scale before it settles, which makes the bounce.
  return tween::Scale(button, scale, seconds).SetEase(Ease::OutBack);
}

Tween FadeIn(ObjectRef object, float seconds) {
  object->opacity = 0;
  object->SetActive(true);
  return tween::Opacity(object, 1, seconds);
}

Routine ShowFxButton(Handle<Object> dialog, Handle<Object> button) {
  co_await Seconds(kButtonFxDelay);
  if (!button->ActiveInTree() || !PoolManager::Instance) co_return;
  Object& burst =
      PoolManager::Instance->poolFxTileCollect->PlayAt(*dialog, button->WorldPosition()).object();
  burst.SetScale(kButtonFxScale);
  // Looks for the dialog's direct child that holds the button, which may be nested deeper. Taking
  // that child's index puts the burst just behind it: a row at 3 moves to 4. The loop must end
  // there, as the list it walks has been reordered.
  for (const auto& part : dialog->Children()) {
    if (!button->IsWithin(*part)) continue;
    burst.SetSiblingIndex(part->SiblingIndex());
    break;
  }
}

}  // namespace pellora::reward_effects
