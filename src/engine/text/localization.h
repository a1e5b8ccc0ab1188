#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the table `localization/en.json` shows for `englishText`; without an entry, that text.
std::string Localize(std::string_view englishText);

}  // namespace engine
