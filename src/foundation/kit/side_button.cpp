/*
 * Puts a plate, an icon and a tag into a given object, then makes that object itself the button
 * and returns the parts.
 */
#include "foundation/kit/side_button.h"

namespace pellora::kit {

SideButtonParts MakeSideButton(Object& object, std::string_view icon, const std::string& tag) {
  object.SetSize(kSideButtonSize);
  Picture(object, "plate", "ui/side_plate", {.at = {0, 10}});
  Image& picture = Picture(object, "icon", icon, {.at = {0, 14}, .size = {76, 76}});
  Text& text = Tag(object, "tag", tag, {{0, 19}, {kSideButtonSize.x, 38}, anchor::kBottom});
  return {MakeButton(object), picture, text};
}

}  // namespace pellora::kit
