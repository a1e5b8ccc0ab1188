#pragma once

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "state/models/chest_models.h"

namespace pellora {

/// A theme of the journey. Once it is unlocked, a tap chooses it for the level screen.
class ThemeItem : public Component, public ClickHandler {
 public:
  void Setup(const ContentChestBlockStep& content);
  void Refresh();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Build() override;

  Handle<Object> BgSelected;
  Handle<Object> IconLock;
  Handle<Object> Tick;
  Handle<Image> Theme;
  Handle<Image> BG;
  ContentChestBlockStep _Content;
};

}  // namespace pellora
