#pragma once

#include "engine/fx/particle_system.h"
#include "platform/engine_names.h"

/// The game's particle effects. Each is built on the given object and plays whenever that is
/// activated; those that take nothing else serve as templates. docs/rigs.md says how long they
/// last.
namespace pellora::kit {

/// The all-purpose flash: a collected triple, a button that appears, a reward that lands.
ParticleSystem& TripleBurst(Object& object);

/// Gold melting off a tile.
ParticleSystem& GoldPart(Object& object);

/// A golden tile with a trail, for the caller to move. The tile is the object's first child.
ParticleSystem& GoldFlight(Object& object);

ParticleSystem& GoldArrival(Object& object);

/// A cannon that fires again and again towards `direction`, in degrees from the right.
ParticleSystem& Confetti(Object& object, float direction = 90);

/// One shower over the whole screen, for an object at its top edge.
ParticleSystem& ConfettiRain(Object& object);

/// Endless twinkles over `area`.
ParticleSystem& Sparkle(Object& object, Vec2 area);

/// Endless drifting lights over `area`.
ParticleSystem& Fireflies(Object& object, Vec2 area);

/// A drop of paint with a trail, for the caller to move and to destroy.
ParticleSystem& PaintBlob(Object& object, Color paint);

ParticleSystem& PaintSplash(Object& object, Color paint);

}  // namespace pellora::kit
