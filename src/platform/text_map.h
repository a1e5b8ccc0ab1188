#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "platform/engine_names.h"

namespace pellora {

using TextMap = OrderedMap<std::string, std::string>;

/// The members of a JSON object: a string as it reads, anything else as its JSON text. Throws
/// `JsonError`.
TextMap ParseTextMap(std::string_view text);

}  // namespace pellora
