#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// `text` as it may stand in a query: all but letters, digits and "-._~" become "%XX".
std::string EscapeUrl(std::string_view text);

}  // namespace pellora
