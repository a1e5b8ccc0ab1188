#pragma once

#include "foundation/extensions/resource_extension.h"
#include "state/prefs/player_pref.h"

namespace pellora {

/// The blurred theme of the player's choice, or else the first.
inline Sprite SelectedTheme() {
  const Sprite picture = ResourceExtension::GetThemeBlur(PlayerPref::Instance().SelectedThemeId);
  return picture ? picture : ResourceExtension::GetThemeBlur(0);
}

/// The blurred theme that `counter` names, which then moves on. Past the last theme it gives the
/// first and starts again, so the first comes twice in a row.
inline Sprite NextThemeBlur(int& counter) {
  if (Sprite picture = ResourceExtension::GetThemeBlur(counter++)) return picture;
  counter = 0;
  return ResourceExtension::GetThemeBlur(0);
}

}  // namespace pellora
