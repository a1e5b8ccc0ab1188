#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/gfx/sprite.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphic.h"

namespace engine {

/// What a particle system emits. Lengths are in the object's own space, times in seconds and angles
/// in degrees, counter-clockwise from the right.
struct ParticleSettings {
  /// Each particle draws its own value from between the two.
  struct Between {
    float low = 0;
    float high = low;
  };

  struct Burst {
    int count = 1;
    float time = 0;
  };

  std::string sprite;
  bool additive = false;

  std::vector<Burst> bursts;
  float rate = 0;      ///< Particles a second.
  float duration = 0;  ///< How long it emits. Bursts must lie within it.
  bool loop = false;   ///< Starts over after `duration`, which must then be positive.

  /// Particles stay behind when the object moves, and gravity pulls down the screen.
  bool worldSpace = false;

  Vec2 area;         ///< They start anywhere in a box of this size around the origin,
  float radius = 0;  ///< and this far along their way.
  float direction = 90;
  float spread = 360;  ///< The width of the fan around `direction`.

  Between lifetime{1};
  Between speed;
  float gravity = 0;  ///< Downwards.
  float drag = 0;     ///< The rate at which speed dies away.

  Between size{32};  ///< The width; the sprite keeps its shape.
  Between angle;
  Between spin;
  Between flutter;  ///< Turns about the particle's own horizontal axis, as falling paper does.

  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  Color finalTint = kWhite;           ///< Multiplies it more and more over its life.
  Curve sizeOverLife{{0, 1}, {1, 1}};
  Curve alphaOverLife{{0, 1}, {1, 1}};
};

/// Emits and draws particles, from the start each time its object is activated. The first ones
/// appear at the end of that frame, so the effect can be activated first and placed afterwards.
///
/// An effect is a system together with those under its object: the operations cover them all.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

  ParticleSettings settings;

  /// Starts emitting from the beginning, keeping the particles that there are.
  void Play();

  /// Stops emitting and lets the particles live out their time.
  void Stop();

  /// Stops emitting and removes the particles.
  void Clear();

  /// Whether any particle lives or is yet to come.
  bool IsAlive() const;

  /// Of this system alone.
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list, const Placed& placed) override;

 protected:
  void OnEnable() override { Restart(); }
  void OnDisable() override { Reset(); }
  void LateUpdate() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float flutter = 0;
    Color color;
  };

  void Restart();
  void Reset();
  void Move(float seconds);
  void EmitFor(float seconds);
  void Emit(int count);
  float Pick(ParticleSettings::Between range) { return random_.Range(range.low, range.high); }

  Random random_{NextSeed()};
  Sprite sprite_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that the rate has run up.
};

}  // namespace engine
