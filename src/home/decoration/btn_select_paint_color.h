/*
 * Declares a choice card that leaves its click to the owner: DialogPaint subscribes to the public
 * button and keeps one tick on show.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

/// One colour of the paint sheet.
class BtnSelectPaintColor : public Component {
 public:
  Handle<Button> button;
  Handle<Image> thumbnail;

  void SetupThumbnail(const std::string& path);
  void ShowTick();
  void HideTick();

 private:
  void Build() override;

  Handle<Image> card_;
  Handle<Object> mark_;
};

}  // namespace pellora
