#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/engine_names.h"

/// The flourishes that all reward screens share. Each does without the pools or the audio manager
/// in a scene that has none.
namespace pellora::reward_effects {

/// A flash of stars at a world position, in front of the children of `parent`.
void Burst(Object& parent, Vec2 position, float scale = 1);

/// One of the effects of `AudioManager`.
void PlaySound(int effect);

/// A clip by its resource path.
void PlaySound(const char* path);

/// Goes with a chest's "Open": the sound and a fountain of confetti as its lid flies up.
Routine LidFliesUp(Handle<Object> chest);

/// Shows a button and has it bounce from nothing to `scale`.
Tween PopIn(ObjectRef button, float scale, float seconds);

/// Shows an object and fades the whole of it in from nothing.
Tween FadeIn(ObjectRef object, float seconds);

/// Bursts from behind a button half a second from now, leaving its label clear; nothing when the
/// button is hidden by then.
Routine ShowFxButton(Handle<Object> dialog, Handle<Object> button);

/// The pause between a chest's last reward and its Claim button.
inline constexpr float kClaimDelay = 0.3f;

}  // namespace pellora::reward_effects
