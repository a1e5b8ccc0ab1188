#pragma once

#include "foundation/kit/kit.h"

namespace pellora::kit {

inline constexpr Vec2 kSideButtonSize{116, 136};

struct SideButtonParts {
  engine::Button& button;
  Image& icon;  ///< Named "icon": a count or a rig goes under its object.
  Text& tag;
};

/// Makes `object` one of the buttons that line the sides of the home page: an icon on a plate, over
/// a tag for a clock or a label. It gives the object its size, and leaves its place alone.
SideButtonParts MakeSideButton(Object& object, std::string_view icon, const std::string& tag = {});

}  // namespace pellora::kit
