#pragma once

#include "platform/haptics/haptics.h"

namespace pellora {

/// Haptic feedback, given only while the player has it switched on.
struct VibrationManager {
  static void Vibrate(HapticKind kind);

  static void VibrateLight() { Vibrate(HapticKind::LightImpact); }
  static void VibrateIntermediate() { Vibrate(HapticKind::MediumImpact); }
  static void VibrateHard() { Vibrate(HapticKind::HeavyImpact); }
  static void VibrateSoft() { Vibrate(HapticKind::SoftImpact); }
  static void VibrateRigid() { Vibrate(HapticKind::RigidImpact); }
};

}  // namespace pellora
