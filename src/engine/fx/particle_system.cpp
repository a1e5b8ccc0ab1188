/*
 * Simulates particles frame by frame and draws them. The late update moves the living ones before
 * it emits, so newcomers start at age zero and unmoved. The public controls reach every system
 * under the object, while restarting and resetting touch one system alone. Drawing works out size,
 * tilt and color afresh from each particle's age.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/draw_list.h"

namespace engine {

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
    // One that is not active is passed over, as enabling it restarts it anyway.
    if (system->IsActiveAndEnabled()) system->Restart();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
    system->emitting_ = false;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->Reset();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(object().GetAllInChildren<ParticleSystem>(),
                             [](const ParticleSystem* system) {
                               return system->emitting_ || !system->particles_.empty();
                             });
}

void ParticleSystem::Restart() {
  emitting_ = true;
  time_ = 0;
  owed_ = 0;
}

void ParticleSystem::Reset() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::LateUpdate() {
  Move(DeltaTime());
  if (emitting_) EmitFor(DeltaTime());
}

void ParticleSystem::Move(float seconds) {
  // Exponential decay keeps drag independent of the frame rate: two steps of 0.1 seconds keep the
  // same share of the speed as one of 0.2.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept - Vec2{0, settings.gravity * seconds};
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
  const float from = std::exchange(time_, time_ + seconds);
  for (const auto& burst : settings.bursts) {
    // The interval includes its start but not its end, so a burst that falls on the border of two
    // steps fires once.
    if (burst.time >= from && burst.time < time_) Emit(burst.count);
  }
  // Fractions carry over between frames. At 30 a second, steps of 0.016 seconds owe 0.48, then
  // 0.96, then 1.44, which emits one and leaves 0.44.
  owed_ += settings.rate * (std::min(time_, settings.duration) - from);
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);

  // Checked after emitting, so a duration of 0 still fires the bursts at time 0 in its first step.
  if (time_ <= settings.duration) return;
  emitting_ = settings.loop;
  time_ = 0;
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  const Affine space = settings.worldSpace ? object().OnCanvas().transform : Affine{};
  // The determinant scales areas, so its root is the mean scale of lengths: 2 across and 8 down
  // give 4. A particle has one size, which needs one factor.
  const float zoom = std::sqrt(std::abs(space.Determinant()));
  for (int i = 0; i < count; ++i) {
    // Each particle has a slice of the fan to itself, so that a small burst is never lopsided.
    const float share = (static_cast<float>(i) + Pick({0, 1})) / static_cast<float>(count);
    // With direction 90, spread 360 and a count of 2, the first heading falls between -90 and 90
    // degrees, the second between 90 and 270.
    const Vec2 heading = Vec2{1, 0}.Rotated(settings.direction + settings.spread * (share - 0.5f));
    const Vec2 offset = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const auto& colors = settings.colors;
    // Braces evaluate their members in order, so moving one of these draws changes what a given
    // seed produces.
    particles_.push_back({
        .position = space.Apply(offset + heading * settings.radius),
        .velocity = space.ApplyToVector(heading * Pick(settings.speed)),
        .lifetime = Pick(settings.lifetime),
        .size = Pick(settings.size) * zoom,
        .angle = Pick(settings.angle),
        .spin = Pick(settings.spin),
        .flutter = Pick(settings.flutter),
        .color = colors.empty() ? kWhite : colors[random_.Next(static_cast<int>(colors.size()))],
    });
  }
}

void ParticleSystem::Draw(DrawList& list, const Placed& placed) {
  if (particles_.empty()) return;
  if (!sprite_ || sprite_->name != settings.sprite) sprite_ = LoadSprite(settings.sprite);
  if (!sprite_) return;

  // World-space particles took on the canvas transform when emitted; applying the object's here
  // would move them twice.
  const Affine space = settings.worldSpace ? Affine{} : placed.transform;
  // One unit wide with the sprite's proportions: 64 by 32 becomes 1 by 0.5, so scaling by `size`
  // gives the width.
  const Rect shape = Rect::Around({}, sprite_->size / sprite_->size.x);
  for (const Particle& particle : particles_) {
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const float size = particle.size * settings.sizeOverLife.Evaluate(life);
    // The height shrinks as the particle turns: a flutter of 180 is edge-on after half a second
    // and upside down after one.
    const float tilt = std::cos(particle.flutter * particle.age * kRadiansPerDegree);
    const Affine own = Affine::From(
        particle.position, particle.angle + particle.spin * particle.age, {size, size * tilt});
    Color shown = particle.color * Lerp(kWhite, settings.finalTint, life) * color;
    shown.a *= std::clamp(settings.alphaOverLife.Evaluate(life), 0.0f, 1.0f);
    list.AddSprite(sprite_, space * own, shape, placed.Faded(shown),
                   settings.additive ? Blend::Additive : Blend::Normal);
  }
}

}  // namespace engine
