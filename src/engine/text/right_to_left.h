#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Hebrew and Arabic letters, in any of their forms.
bool IsRightToLeft(char32_t letter);

/// Gives each Arabic letter the form that joins it to its neighbours, and writes lam before alef
/// as their ligature, since letters are drawn one by one. Other letters stay as they are.
std::u32string JoinArabicLetters(std::u32string_view text);

/// A letter of a line, in the order of drawing from the left.
struct DrawnLetter {
  std::size_t index = 0;  ///< Into the line.
  bool turned = false;    ///< Within a right-to-left run, so that a bracket faces the other way.
};

/// Each run of right-to-left letters is turned round, with the numbers that follow its letters and
/// the spaces and marks between them, though a number still reads from the left. The line itself
/// reads from the left, so letters of other scripts keep their places. A 0 stands for a picture.
std::vector<DrawnLetter> LeftToRightOrder(std::u32string_view line);

/// The bracket that faces the other way; any other letter as it is.
char32_t Mirrored(char32_t letter);

}  // namespace engine
