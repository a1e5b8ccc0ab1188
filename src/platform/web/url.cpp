/*
 * Escapes text byte by byte, so a UTF-8 letter of two bytes becomes two escapes.
 */
#include "platform/web/url.h"

#include <fmt/core.h>

namespace pellora {

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                       (letter >= '0' && letter <= '9') ||
                       std::string_view("-._~").find(letter) != std::string_view::npos;
    if (plain) {
      escaped += letter;
    } else {
      // Without the cast a byte above 0x7F could format as a negative number; 0xE9 gives "%E9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return escaped;
}

}  // namespace pellora
