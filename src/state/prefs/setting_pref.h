/*
 * Holds the sound, music and vibration switches in two forms: booleans that are stored as a
 * preference entry, and integers under snake-case JSON keys, where any value but zero means on.
 */
#pragma once

#include "state/prefs/base_pref.h"

namespace pellora {

/// The player's switches.
class SettingPref : public BasePref<SettingPref> {
 public:
  static constexpr Pref kPref{"setting_pref"};

  bool IsSoundOn = false;
  bool IsMusicOn = false;
  bool IsVibrationOn = false;

  void Members(JsonMembers& json) {
    json("IsSoundOn", IsSoundOn)("IsMusicOn", IsMusicOn)("IsVibrationOn", IsVibrationOn);
  }

 private:
  void Init() override {
    // Vibration is not touched here, so it keeps its initial false; `DefaultGameSettings` below
    // turns on all three.
    IsSoundOn = true;
    IsMusicOn = true;
  }
};

/// The same switches as numbers. The game itself keeps them in `SettingPref`.
struct GameSettings {
  int soundOn = 0;
  int musicOn = 0;
  int vibrationOn = 0;

  static GameSettings DefaultGameSettings() { return {1, 1, 1}; }

  bool IsSoundOn() const { return soundOn != 0; }
  bool IsMusicOn() const { return musicOn != 0; }
  bool IsVibrationOn() const { return vibrationOn != 0; }

  void Members(JsonMembers& json) {
    json("sound_on", soundOn)("music_on", musicOn)("vibration_on", vibrationOn);
  }
};

}  // namespace pellora
