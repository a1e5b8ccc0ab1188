#pragma once

#include "engine/core/geometry.h"
#include "platform/engine_names.h"

namespace pellora {

/// What a control means, which gives it its colours.
enum class Tone { Go, Neutral, Reward, Warn, Disabled };

namespace palette {

struct Shades {
  const char* name;  ///< As in the names of the kit's sprites.
  Color light;
  Color main;
  Color lip;  ///< Also the outline of letters on this tone.
};

inline constexpr Shades kGo{"go", Color::Hex(0x8BE04E), Color::Hex(0x4DB82B), Color::Hex(0x2E7D1B)};
inline constexpr Shades kNeutral{"neutral", Color::Hex(0x5CC8FF), Color::Hex(0x2B93E8),
                                 Color::Hex(0x1B5FA8)};
inline constexpr Shades kReward{"reward", Color::Hex(0xFFD34D), Color::Hex(0xFF9F1C),
                                Color::Hex(0xB8620A)};
inline constexpr Shades kWarn{"warn", Color::Hex(0xFF8080), Color::Hex(0xEE4B5A),
                              Color::Hex(0xA82638)};
inline constexpr Shades kDisabled{"disabled", Color::Hex(0xC9CED6), Color::Hex(0x9FA6B2),
                                  Color::Hex(0x666D7A)};

inline constexpr Color kPaper = Color::Hex(0xFFF6E3);
inline constexpr Color kInk = Color::Hex(0x6B4423);
inline constexpr Color kTileEdge = Color::Hex(0xD9A55B);
inline constexpr Color kNavy = Color::Hex(0x17355F);

/// Laid over the screen behind a dialog.
inline constexpr Color kDim = Color::Hex(0x060C1A, 0.627451f);

constexpr Shades Of(Tone tone) {
  constexpr Shades kAll[] = {kGo, kNeutral, kReward, kWarn, kDisabled};
  return kAll[static_cast<int>(tone)];
}

}  // namespace palette
}  // namespace pellora
