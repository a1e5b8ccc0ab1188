#pragma once

namespace pellora {

enum class HapticKind { LightImpact, MediumImpact, HeavyImpact, SoftImpact, RigidImpact };

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticKind kind) = 0;
};

/// Shakes the game controllers, where there are any.
class RumbleHaptics : public Haptics {
 public:
  void Play(HapticKind kind) override;
};

}  // namespace pellora
