/*
 * Turns a haptic kind into a controller rumble, using its enum value as the index: `HeavyImpact`
 * is 2, full strength for 0.08 seconds.
 */
#include "platform/haptics/haptics.h"

#include "engine/window/system.h"

namespace pellora {
namespace {

struct Pulse {
  float strength;
  float seconds;
};

/// In the order of `HapticKind`.
constexpr Pulse kPulses[] = {
    {0.25f, 0.04f}, {0.5f, 0.05f}, {1, 0.08f}, {0.2f, 0.09f}, {0.8f, 0.03f}};

}  // namespace

void RumbleHaptics::Play(HapticKind kind) {
  const Pulse pulse = kPulses[static_cast<int>(kind)];
  engine::Rumble(pulse.strength, pulse.seconds);
}

}  // namespace pellora
