#pragma once

#include "engine/input/handlers.h"
#include "state/audio/audio_manager.h"

namespace pellora {

/// Gives its object a sound when pressed.
class ButtonSfx : public Component, public PressHandler {
 public:
  int sfxIndex = AudioManager::SFX_TAP;

  void OnPointerDown(const PointerEvent& /*event*/) override {
    if (AudioManager::Instance) AudioManager::Instance->PlayEffect(sfxIndex);
  }
  void OnPointerUp(const PointerEvent& /*event*/) override {}
};

}  // namespace pellora
