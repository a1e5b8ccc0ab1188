/*
 * Converts between UTF-8 and single letters. Decoding does not fail: a byte that begins no valid
 * sequence becomes the replacement letter. Both directions use kLeastLetter, one to refuse
 * sequences longer than needed, the other to choose a length.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

/// By the length of a sequence, the least letter that needs that length.
constexpr std::array<char32_t, 5> kLeastLetter = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kLastLetter = 0x10FFFF;

bool IsSurrogate(char32_t letter) { return letter >= 0xD800 && letter <= 0xDFFF; }

std::optional<char32_t> DecodeSequence(std::string_view text, std::size_t length) {
  // A length of 1 means a continuation byte without a start.
  if (length < 2 || length >= kLeastLetter.size() || length > text.size()) return std::nullopt;
  // Keeps the payload of the first byte: for length 3 the mask is 0x0F.
  char32_t letter = text[0] & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    letter = letter << 6 | (byte & 0x3F);
  }
  if (letter < kLeastLetter[length] || letter > kLastLetter || IsSurrogate(letter)) {
    return std::nullopt;
  }
  return letter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) {
    const auto first = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::countl_one(first);
    const auto decoded = DecodeSequence(text, length);
    letters += length == 0 ? first : decoded.value_or(kReplacementLetter);
    // After a failure just one byte is skipped, so a valid letter right behind it is still read.
    text.remove_prefix(decoded ? length : 1);
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    std::size_t length = kLeastLetter.size() - 1;
    while (letter < kLeastLetter[length]) --length;
    int shift = 6 * static_cast<int>(length - 1);
    // 0x20AC needs 3 bytes: 0xE2 here, then 0x82 and 0xAC. The cast drops the bits above the low
    // byte.
    text += static_cast<char>(length == 1 ? letter : (0xFF00 >> length) | (letter >> shift));
    while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (letter >> shift & 0x3F));
  }
  return text;
}

}  // namespace engine
