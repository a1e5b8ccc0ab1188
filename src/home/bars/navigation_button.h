#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// One tab of the navigation bar.
class NavigationButton : public Component {
 public:
  NavigationButton(std::string caption, std::string icon)
      : caption_(std::move(caption)), iconSprite_(std::move(icon)) {}

  Handle<Text> TxtDesc;
  Handle<Object> BG;
  Handle<Object> Icon;
  Handle<Object> notify;

  void SetSelected(bool isSelected);

  /// Shows or hides the hopping badge.
  void ShowNotify(bool show);

 private:
  void Build() override;

  Sequence tween;
  std::string caption_;
  std::string iconSprite_;
};

}  // namespace pellora
