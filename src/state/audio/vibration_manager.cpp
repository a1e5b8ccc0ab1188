/*
 * Looks up the player's setting at each call, so a change applies from the next vibration on.
 */
#include "state/audio/vibration_manager.h"

#include "state/prefs/setting_pref.h"

namespace pellora {

void VibrationManager::Vibrate(HapticKind kind) {
  if (SettingPref::Instance().IsVibrationOn) Service<Haptics>().Play(kind);
}

}  // namespace pellora
