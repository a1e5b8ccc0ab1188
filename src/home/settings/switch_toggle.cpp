/*
 * Draws a settings switch twice, once lit and once dimmed, and shows the look that fits the saved
 * preference. The setting's type picks a table row, whose member pointer lets the same code read
 * and flip any of the three flags. No copy of the flag is kept: a tap flips it in the preferences,
 * saves, and redraws from there.
 */
#include "home/settings/switch_toggle.h"

#include "foundation/kit/kit.h"
#include "state/audio/audio_manager.h"
#include "state/prefs/setting_pref.h"

namespace pellora {
namespace {

struct Setting {
  const char* label;
  const char* icon;
  bool SettingPref::*flag;
};

const Setting& SettingOf(SwitchToggle::SettingType type) {
  // The rows must keep the order of SettingType, whose value is the index: Vibration is 2 and
  // finds the third row.
  static constexpr Setting kSettings[] = {
      {"Music", "icons/music", &SettingPref::IsMusicOn},
      {"Sound", "icons/sound", &SettingPref::IsSoundOn},
      {"Vibration", "icons/vibration", &SettingPref::IsVibrationOn}};
  return kSettings[static_cast<int>(type)];
}

Object& AddLook(Object& parent, const Setting& setting, bool isOn) {
  Object& look = parent.AddChild(isOn ? "on" : "off", Stretched());
  kit::Picture(look, "icon", setting.icon, {.at = {0, 52}, .size = {72, 72}}).object().opacity =
      isOn ? 1 : 0.4f;
  Object& track =
      kit::Picture(look, "track", isOn ? "ui/switch_on" : "ui/switch_off", {.at = {0, -54}})
          .object();
  // Mirrors the track: on puts the text at -24 and the knob at 29, off puts them at 24 and -29.
  const float side = isOn ? 1 : -1;
  kit::Caption(track, "state",
               {.text = isOn ? "ON" : "OFF",
                .at = {side * -24, 0},
                .size = {52, 40},
                .fontSize = 24,
                .color = kWhite});
  kit::Picture(track, "knob", "ui/switch_knob", {.at = {side * 29, 0}});
  return look;
}

}  // namespace

void SwitchToggle::Build() {
  const Setting& setting = SettingOf(type);
  Object& body = object().AddChild("BtnChange", Stretched());
  on = AddLook(body, setting, true);
  off = AddLook(body, setting, false);
  kit::Caption(body, "label", {.text = setting.label, .size = {160, 36}, .fontSize = 26});
  BtnChange = kit::MakeButton(body);
  BtnChange->allowsDoubleTaps = true;
}

void SwitchToggle::Awake() {
  ShowLooks();
  BtnChange->onClick.Subscribe(*this, [this] { Toggle(); });
}

// Returns a reference into the preferences, so that Toggle can assign through it.
bool& SwitchToggle::Flag() const { return SettingPref::Instance().*SettingOf(type).flag; }

void SwitchToggle::Toggle() {
  Flag() = !Flag();
  SettingPref::Save();
  ShowLooks();
  // Flag() already holds the new value by now, so music just switched off gives mute = true.
  if (type == SettingType::Music) AudioManager::Instance->bgMusic.mute = !Flag();
}

void SwitchToggle::ShowLooks() {
  on->SetActive(Flag());
  off->SetActive(!Flag());
}

}  // namespace pellora
