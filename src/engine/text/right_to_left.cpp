/*
 * Prepares text that reads from the right for drawing letter by letter from the left.
 * JoinArabicLetters comes first and needs the text in written order, since it looks at the letters
 * before and after each one. LeftToRightOrder then takes a single line and returns indices into it
 * rather than a new string, so a caller can carry its own data along. Mirrored is meant for the
 * letters that come back as turned. IsRightToLeft also covers the joined forms, so text keeps its
 * direction after joining.
 */
#include "engine/text/right_to_left.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {
namespace {

// Right joins just the letter written before it, which stands on its right; Both joins the one
// after it as well.
enum class Joins { Never, Right, Both };

struct Shapes {
  char32_t letter;
  char32_t isolated;  ///< Followed by the final form, and for `Both` the initial and the medial.
  Joins joins;
};

// Forms follow the isolated one in the order final, initial, medial: 0x0628 has 0xFE8F, 0xFE90,
// 0xFE91 and 0xFE92. A letter marked Right has two forms, so an offset of 2 or 3 would land on
// another letter.
constexpr Shapes kShapes[] = {
    {0x0621, 0xFE80, Joins::Never}, {0x0622, 0xFE81, Joins::Right}, {0x0623, 0xFE83, Joins::Right},
    {0x0624, 0xFE85, Joins::Right}, {0x0625, 0xFE87, Joins::Right}, {0x0626, 0xFE89, Joins::Both},
    {0x0627, 0xFE8D, Joins::Right}, {0x0628, 0xFE8F, Joins::Both},  {0x0629, 0xFE93, Joins::Right},
    {0x062A, 0xFE95, Joins::Both},  {0x062B, 0xFE99, Joins::Both},  {0x062C, 0xFE9D, Joins::Both},
    {0x062D, 0xFEA1, Joins::Both},  {0x062E, 0xFEA5, Joins::Both},  {0x062F, 0xFEA9, Joins::Right},
    {0x0630, 0xFEAB, Joins::Right}, {0x0631, 0xFEAD, Joins::Right}, {0x0632, 0xFEAF, Joins::Right},
    {0x0633, 0xFEB1, Joins::Both},  {0x0634, 0xFEB5, Joins::Both},  {0x0635, 0xFEB9, Joins::Both},
    {0x0636, 0xFEBD, Joins::Both},  {0x0637, 0xFEC1, Joins::Both},  {0x0638, 0xFEC5, Joins::Both},
    {0x0639, 0xFEC9, Joins::Both},  {0x063A, 0xFECD, Joins::Both},  {0x0641, 0xFED1, Joins::Both},
    {0x0642, 0xFED5, Joins::Both},  {0x0643, 0xFED9, Joins::Both},  {0x0644, 0xFEDD, Joins::Both},
    {0x0645, 0xFEE1, Joins::Both},  {0x0646, 0xFEE5, Joins::Both},  {0x0647, 0xFEE9, Joins::Both},
    {0x0648, 0xFEED, Joins::Right}, {0x0649, 0xFEEF, Joins::Right}, {0x064A, 0xFEF1, Joins::Both},
    {0x067E, 0xFB56, Joins::Both},  {0x0686, 0xFB7A, Joins::Both},  {0x0698, 0xFB8A, Joins::Right},
    {0x06A9, 0xFB8E, Joins::Both},  {0x06AF, 0xFB92, Joins::Both},  {0x06CC, 0xFBFC, Joins::Both},
};

constexpr char32_t kLam = 0x0644;
// This and the joiner have no entry in kShapes: they pass through unchanged, yet make the letters
// beside them join.
constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kJoiner = 0x200D;

/// The alefs that join a lam before them into one letter, and that letter's isolated form.
constexpr std::pair<char32_t, char32_t> kLamAlefs[] = {
    {0x0622, 0xFEF5}, {0x0623, 0xFEF7}, {0x0625, 0xFEF9}, {0x0627, 0xFEFB}};

const Shapes* ShapesOf(char32_t letter) {
  const auto found = std::ranges::find(kShapes, letter, &Shapes::letter);
  return found == std::end(kShapes) ? nullptr : found;
}

/// Vowel marks and the like, which sit on a letter and leave its joins alone.
bool IsMark(char32_t letter) {
  return (letter >= 0x064B && letter <= 0x065F) || letter == 0x0670 ||
         (letter >= 0x06D6 && letter <= 0x06DC) || (letter >= 0x06DF && letter <= 0x06E4) ||
         letter == 0x06E7 || letter == 0x06E8 || (letter >= 0x06EA && letter <= 0x06ED);
}

bool JoinsOnItsLeft(char32_t letter) {
  if (letter == kTatweel || letter == kJoiner) return true;
  const Shapes* shapes = ShapesOf(letter);
  return shapes && shapes->joins == Joins::Both;
}

bool JoinsOnItsRight(char32_t letter) {
  if (letter == kTatweel || letter == kJoiner) return true;
  const Shapes* shapes = ShapesOf(letter);
  return shapes && shapes->joins != Joins::Never;
}

/// The nearest letter that is not a mark, going by `step` from `from`.
std::optional<char32_t> Neighbour(std::u32string_view text, std::size_t from, int step) {
  // The index is signed, so that stepping back from the first letter gives -1 and ends the loop
  // instead of wrapping round.
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(from) + step; i >= 0 && i < std::ssize(text);
       i += step) {
    if (!IsMark(text[i])) return text[i];
  }
  return {};
}

enum class Kind { LeftToRight, RightToLeft, Number, Neutral };

bool IsNumber(char32_t letter) {
  return (letter >= U'0' && letter <= U'9') || (letter >= 0x0660 && letter <= 0x0669) ||
         (letter >= 0x06F0 && letter <= 0x06F9);
}

bool IsNeutral(char32_t letter) {
  // A 0 is not neutral, so KindOf calls it left-to-right and a picture ends a right-to-left run.
  if (letter < 0x80) return letter != 0 && !std::isalnum(static_cast<unsigned char>(letter));
  return (letter >= 0xA0 && letter <= 0xBF) || letter == 0xD7 || letter == 0xF7 ||
         (letter >= 0x2000 && letter <= 0x206F) || (letter >= 0x3000 && letter <= 0x3003);
}

Kind KindOf(char32_t letter) {
  // Numbers are tested first because the digits from 0x0660 and 0x06F0 also lie in the range of
  // IsRightToLeft.
  if (IsNumber(letter)) return Kind::Number;
  if (IsRightToLeft(letter)) return Kind::RightToLeft;
  return IsNeutral(letter) ? Kind::Neutral : Kind::LeftToRight;
}

/// A mark that may stand inside a number, as in 1,000 or 2.5.
bool JoinsDigits(char32_t letter) { return letter == U'.' || letter == U',' || letter == U':'; }

}  // namespace

bool IsRightToLeft(char32_t letter) {
  return (letter >= 0x0590 && letter <= 0x08FF) || (letter >= 0xFB1D && letter <= 0xFDFF) ||
         (letter >= 0xFE70 && letter <= 0xFEFC);
}

std::u32string JoinArabicLetters(std::u32string_view text) {
  std::u32string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Shapes* shapes = ShapesOf(text[i]);
    if (!shapes) {
      joined += text[i];
      continue;
    }
    // Neighbours are read from the original text, not from the result, whose joined forms kShapes
    // would not find.
    const auto before = Neighbour(text, i, -1);
    const bool joinsBefore = shapes->joins != Joins::Never && before && JoinsOnItsLeft(*before);
    if (text[i] == kLam && i + 1 < text.size()) {
      const auto alef =
          std::ranges::find(kLamAlefs, text[i + 1], &std::pair<char32_t, char32_t>::first);
      if (alef != std::end(kLamAlefs)) {
        // The ligature has an isolated and a final form: lam and 0x0627 give 0xFEFB, or 0xFEFC
        // when a letter joins from before. The alef is skipped, so the result can be shorter than
        // the text and indices into the two may differ. A mark between lam and alef prevents the
        // ligature.
        joined += alef->second + (joinsBefore ? 1 : 0);
        ++i;
        continue;
      }
    }
    const auto after = Neighbour(text, i, +1);
    const bool joinsAfter = shapes->joins == Joins::Both && after && JoinsOnItsRight(*after);
    // Three letters 0x0628 in a row become 0xFE91, 0xFE92 and 0xFE90: initial, medial, final.
    const int form = joinsBefore ? (joinsAfter ? 3 : 1) : (joinsAfter ? 2 : 0);
    joined += shapes->isolated + form;
  }
  return joined;
}

std::vector<DrawnLetter> LeftToRightOrder(std::u32string_view line) {
  std::vector<DrawnLetter> order(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) order[i].index = i;

  std::size_t start = 0;
  while (start < line.size()) {
    if (KindOf(line[start]) != Kind::RightToLeft) {
      ++start;
      continue;
    }
    // The run reaches to the last right-to-left letter or number before a left-to-right letter.
    // Neutral letters after that stay outside and keep their places.
    std::size_t last = start;
    for (std::size_t i = start + 1; i < line.size(); ++i) {
      const Kind kind = KindOf(line[i]);
      if (kind == Kind::LeftToRight) break;
      if (kind != Kind::Neutral) last = i;
    }
    const auto begin = order.begin() + static_cast<std::ptrdiff_t>(start);
    const auto end = order.begin() + static_cast<std::ptrdiff_t>(last + 1);
    // With capitals for right-to-left letters, "AB 12!" becomes "21 BA!" here, and the loop over
    // numbers below makes it "12 BA!".
    std::reverse(begin, end);
    for (auto letter = begin; letter != end; ++letter) letter->turned = true;

    // Numbers read from the left all the same.
    const auto inNumber = [&](std::size_t at) {
      const char32_t letter = line[order[at].index];
      if (IsNumber(letter)) return true;
      // A separator counts only between two digits, and the bounds keep both lookups inside the
      // run. The digits are still reversed at this point, but the test is the same from either
      // side.
      return JoinsDigits(letter) && at > start && at < last &&
             IsNumber(line[order[at - 1].index]) && IsNumber(line[order[at + 1].index]);
    };
    for (std::size_t at = start; at <= last;) {
      std::size_t after = at;
      while (after <= last && inNumber(after)) ++after;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(at),
                   order.begin() + static_cast<std::ptrdiff_t>(after));
      // Where no number starts, after equals at, so the step of one keeps the loop moving.
      at = std::max(after, at + 1);
    }
    start = last + 1;
  }
  return order;
}

char32_t Mirrored(char32_t letter) {
  constexpr std::pair<char32_t, char32_t> kPairs[] = {
      {U'(', U')'}, {U'[', U']'}, {U'{', U'}'}, {U'<', U'>'}, {U'\u00AB', U'\u00BB'}};
  for (const auto& [open, close] : kPairs) {
    if (letter == open) return close;
    if (letter == close) return open;
  }
  return letter;
}

}  // namespace engine
