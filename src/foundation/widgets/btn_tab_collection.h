#pragma once

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

/// One tab of a row of tabs. `kit::Tab` builds one.
class BtnTabCollection : public Component, public ClickHandler {
 public:
  Sprite Selected;
  Sprite UnSelected;
  Handle<Image> image;
  Event<> OnClick;

  void SetSelected(bool selected) { image->sprite = selected ? Selected : UnSelected; }

  void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }
};

}  // namespace pellora
