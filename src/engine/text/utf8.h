#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementLetter = U'\uFFFD';

/// The letters of `text`. Each byte that is not part of valid UTF-8 gives `kReplacementLetter`.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view letters);

}  // namespace engine
