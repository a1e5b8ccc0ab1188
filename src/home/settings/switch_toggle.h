#pragma once

#include "engine/ui/button.h"
#include "platform/engine_names.h"

namespace pellora {

/// One switch of the settings, under its icon and name. A tap anywhere on it saves the change.
class SwitchToggle final : public Component {
 public:
  enum class SettingType { Music, Sound, Vibration };

  explicit SwitchToggle(SettingType setting) : type(setting) {}

 private:
  void Build() override;
  void Awake() override;

  bool& Flag() const;
  void Toggle();
  void ShowLooks();

  Handle<Object> on;
  Handle<Object> off;
  Handle<Button> BtnChange;
  SettingType type;
};

}  // namespace pellora
