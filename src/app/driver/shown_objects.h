#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/engine_names.h"

/// Looks at the running stage from outside. "Shown" means active in the tree, and points are window
/// pixels from the top left. A name is an object's own, or several joined by '/' with any objects
/// between them: "HomePage/BtnPlay".
namespace pellora::shown {

/// Every shown object, in drawing order.
std::vector<Object*> All();
std::vector<Object*> AllNamed(std::string_view name);

/// The first shown object of that name that a press would reach, or else the first; null when none
/// is shown.
Object* Named(std::string_view name);

Vec2 CentreOf(const Object& object);
Vec2 SizeOf(const Object& object);
std::optional<std::string> TextOn(const Object& object);
std::optional<std::string> SpriteOn(const Object& object);

/// Why a press at the object's centre would not reach it, such as what covers it; nothing
/// when it would.
std::optional<std::string> ObstacleTo(const Object& object);

}  // namespace pellora::shown
