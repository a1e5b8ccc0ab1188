/*
 * Lays text out in a box in three stages. PiecesOf decodes and measures it once, in fractions of
 * the font size, so trying another size needs no new measuring. Typesetter breaks the pieces into
 * lines, shrinking and breaking again until they fit, and then places each line. Lines are spans
 * into the vector of pieces, which must therefore outlive Set. Pieces stay in written order until
 * Place, because the drawing order depends on where the lines break.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/context.h"
#include "engine/text/right_to_left.h"
#include "engine/text/typefaces.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// In fractions of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kIconHeight = 1.15f;
// Lies on both sides of an icon: PiecesOf adds it twice to the advance and Place takes it off
// twice for the rectangle.
constexpr float kIconGap = 0.06f;

constexpr float kShrinkStep = 0.96f;

/// In canvas units: a box made to a text's preferred size holds it, whatever the rounding.
constexpr float kFitSlack = 0.01f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr std::string_view kIconTag = "<sprite=";
constexpr char32_t kEllipsis = U'\u2026';

/// A letter or an icon, measured in fractions of the font size.
struct Piece {
  char32_t code = 0;
  Sprite icon;
  float advance = 0;
  float kerning = 0;  ///< Against the piece before it.
};

using Line = std::span<const Piece>;

// A line feed is kept because BreakLines needs it. The joiner is dropped here, which is why
// JoinArabicLetters has to run beforehand.
bool IsInvisible(char32_t code) {
  const bool control = (code < U' ' && code != U'\n') || (code >= 0x7F && code < 0xA0);
  const bool formatting = (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
  return control || formatting || code == 0xFEFF;
}

void AddLetters(std::vector<Piece>& pieces, std::string_view text, Font font) {
  Typefaces& faces = AppLocal<Typefaces>();
  // Starting as a line feed leaves the first letter without kerning, also where a stretch begins
  // after an icon.
  char32_t previous = U'\n';
  for (char32_t code : JoinArabicLetters(DecodeUtf8(text))) {
    // Must come before the test for invisible letters, which would drop a tab as a control
    // character.
    if (code == U'\t') code = U' ';
    if (IsInvisible(code)) continue;
    Piece& piece = pieces.emplace_back(Piece{code});
    if (code != U'\n') piece.advance = faces.Advance(font, code);
    // Right-to-left letters may be drawn in another order than they are written.
    const bool turnable = IsRightToLeft(code) || IsRightToLeft(previous);
    if (code > U' ' && previous > U' ' && !turnable) {
      piece.kerning = faces.Kerning(font, previous, code);
    }
    previous = code;
  }
}

std::vector<Piece> PiecesOf(std::string_view text, Font font, bool richText) {
  std::vector<Piece> pieces;
  while (richText) {
    const std::size_t open = text.find(kIconTag);
    // Without a tag, open is npos and the search for the bracket fails too, so one test ends the
    // loop. A tag that is never closed stays in the text as letters.
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) break;
    AddLetters(pieces, text.substr(0, open), font);
    const std::size_t path = open + kIconTag.size();
    // A tag whose sprite does not load is left out, along with its room.
    if (const Sprite icon = LoadSprite(text.substr(path, close - path))) {
      // The width follows the sprite's proportions: a square one advances by 1.15 + 2 * 0.06 =
      // 1.27.
      pieces.push_back(
          {.icon = icon, .advance = kIconHeight * icon->size.x / icon->size.y + 2 * kIconGap});
    }
    text.remove_prefix(close + 1);
  }
  AddLetters(pieces, text, font);
  return pieces;
}

/// The line as it is drawn from the left.
std::vector<Piece> InDrawingOrder(Line line) {
  std::u32string codes;
  // One code for each piece, icons included, so that the indices that come back fit the line.
  for (const Piece& piece : line) codes += piece.icon ? U'\0' : piece.code;
  std::vector<Piece> drawn;
  bool afterTurned = false;
  for (const DrawnLetter& letter : LeftToRightOrder(codes)) {
    Piece& piece = drawn.emplace_back(line[letter.index]);
    if (letter.turned) piece.code = Mirrored(piece.code);
    // Kerning was measured against the piece written before, which is no longer the neighbour in a
    // turned run or just after one.
    if (letter.turned || afterTurned) piece.kerning = 0;
    afterTurned = letter.turned;
  }
  return drawn;
}

float WidthOf(Line line) {
  // The first piece's kerning refers to a piece on the line before, so it is cancelled out here.
  float width = line.empty() ? 0 : -line.front().kerning;
  for (const Piece& piece : line) width += piece.kerning + piece.advance;
  return width;
}

Line WithoutTrailingSpaces(Line line) {
  while (!line.empty() && line.back().code == U' ') line = line.first(line.size() - 1);
  return line;
}

struct Paragraph {
  std::vector<Line> lines;
  bool splitsWord = false;
};

/// Breaks at line feeds, and wherever a line would be wider than `width`: after a space if it can.
Paragraph BreakLines(Line pieces, float width) {
  Paragraph paragraph;
  std::size_t start = 0;
  std::size_t wordStart = 0;
  float used = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    used += piece.kerning + piece.advance;
    if (piece.code == U'\n') {
      paragraph.lines.push_back(pieces.subspan(start, i - start));
      start = wordStart = i + 1;
      used = 0;
    } else if (piece.code == U' ') {
      // A space never starts a new line itself; it may run past the width and is trimmed if the
      // line breaks after it.
      wordStart = i + 1;
    } else if (used > width && i > start) {
      // With every piece 0.5 wide and a width of 2, "aa bb" overflows at the last b: the line
      // becomes "aa" and the next starts at index 3 with 1.0 used. A word that began the line is
      // cut before the current piece. Since i is beyond start, no line made here is empty before
      // trimming.
      const std::size_t end = wordStart > start ? wordStart : i;
      // Makes Fits fail, so that a text that may shrink does so before its words are cut.
      paragraph.splitsWord |= wordStart <= start;
      paragraph.lines.push_back(WithoutTrailingSpaces(pieces.subspan(start, end - start)));
      start = end;
      used = WidthOf(pieces.subspan(start, i + 1 - start));
    }
  }
  // Added even when empty, so there is at least one line and count - 1 in Set cannot wrap below
  // zero.
  paragraph.lines.push_back(pieces.subspan(start));
  return paragraph;
}

/// Lays out one text in one box.
class Typesetter {
 public:
  Typesetter(const TextStyle& style, Vec2 boxSize)
      : style_(style),
        box_(Rect::Around({}, boxSize)),
        limit_{boxSize.x > 0 ? boxSize.x + kFitSlack : kUnlimited,
               boxSize.y > 0 ? boxSize.y + kFitSlack : kUnlimited},
        size_(style.size) {}

  TextLayout Set(Line pieces) {
    Paragraph paragraph = Break(pieces);
    // Also keeps the size from shrinking to nothing when minSize is 0. A style whose size is
    // already at or below this never shrinks.
    const float smallest = std::max(style_.minSize, 1.f);
    while (style_.shrinkToFit && size_ > smallest && !Fits(paragraph)) {
      // From 32 the sizes run 32, 30.72, 29.49 and so on. The maximum lands exactly on the
      // smallest size, which ends the loop.
      size_ = std::max(size_ * kShrinkStep, smallest);
      paragraph = Break(pieces);
    }

    // Lines that still do not fit are dropped from the end, but the first stays however low the
    // box is.
    std::size_t count = paragraph.lines.size();
    while (style_.shrinkToFit && count > 1 && !HoldsLines(count)) --count;
    // Three lines at size 20 with a spacing of 1 take 24 + 2 * 24 = 72.
    const float height = size_ * kLineHeight + Pitch() * (count - 1);
    const float top = Top(height);
    layout_.fontSize = size_;
    layout_.lineCount = static_cast<int>(count);
    // The sides start inside out, so the first line placed sets both of them.
    layout_.bounds = {{kUnlimited, top - height}, {-kUnlimited, top}};
    for (std::size_t i = 0; i < count; ++i) {
      const Line line = paragraph.lines[i];
      const float middle = top - size_ * kLineHeight / 2 - Pitch() * i;
      // The last line kept gets an ellipsis even if it fits, since text is missing after it.
      const bool linesLeftOut = i + 1 == count && count < paragraph.lines.size();
      if (linesLeftOut || (style_.shrinkToFit && !HoldsWidth(line))) {
        Place(WithEllipsis(line), middle);
      } else {
        Place(line, middle);
      }
    }
    // Moves the result out, so a Typesetter serves for one call.
    return std::move(layout_);
  }

 private:
  Paragraph Break(Line pieces) const {
    // The limit is turned into fractions of the font size, the unit of the pieces: smaller letters
    // get a wider line.
    return BreakLines(pieces, style_.wrap ? limit_.x / size_ : kUnlimited);
  }

  float Pitch() const { return size_ * kLineHeight * style_.lineSpacing; }
  bool HoldsWidth(Line line) const { return WidthOf(line) * size_ <= limit_.x; }

  /// The air above the first line and below the last may lie outside the box.
  bool HoldsLines(std::size_t count) const { return size_ + Pitch() * (count - 1) <= limit_.y; }

  bool Fits(const Paragraph& paragraph) const {
    return !paragraph.splitsWord && HoldsLines(paragraph.lines.size()) &&
           std::ranges::all_of(paragraph.lines, [this](Line line) { return HoldsWidth(line); });
  }

  std::vector<Piece> WithEllipsis(Line line) const {
    const Piece ellipsis{kEllipsis, {}, AppLocal<Typefaces>().Advance(style_.font, kEllipsis)};
    // The ellipsis takes its room first. If nothing fits beside it, the line is the ellipsis
    // alone.
    float room = limit_.x / size_ - ellipsis.advance;
    std::size_t count = 0;
    while (count < line.size() && (room -= line[count].kerning + line[count].advance) >= 0) ++count;
    line = WithoutTrailingSpaces(line.first(count));
    std::vector<Piece> shortened(line.begin(), line.end());
    shortened.push_back(ellipsis);
    return shortened;
  }

  float Top(float height) const {
    // Heights grow upwards from the centre of the box, so a centred block has its top at half its
    // height.
    if (style_.verticalAlign == VerticalAlign::Top) return box_.max.y;
    return style_.verticalAlign == VerticalAlign::Bottom ? box_.min.y + height : height / 2;
  }

  float Left(float width) const {
    if (style_.align == Align::Left) return box_.min.x;
    return style_.align == Align::Right ? box_.max.x - width : -width / 2;
  }

  void Place(Line written, float middle) {
    const bool turns =
        std::ranges::any_of(written, [](const Piece& piece) { return IsRightToLeft(piece.code); });
    const std::vector<Piece> drawn = turns ? InDrawingOrder(written) : std::vector<Piece>();
    const Line line = turns ? Line(drawn) : written;
    // Puts the middle of a capital on the middle of the line: with capitals 0.7 high at size 20,
    // the baseline lies 7 below it.
    const float baseline = middle - AppLocal<Typefaces>().CapitalHeight(style_.font) * size_ / 2;
    float x = Left(WidthOf(line) * size_);
    layout_.bounds.min.x = std::min(layout_.bounds.min.x, x);
    for (const Piece& piece : line) {
      // Skips the first kerning just as WidthOf does; otherwise the line would be off its
      // alignment.
      if (&piece != &line.front()) x += piece.kerning * size_;
      if (piece.icon) {
        const Vec2 size = Vec2{piece.advance - 2 * kIconGap, kIconHeight} * size_;
        layout_.icons.push_back(
            {piece.icon, Rect::Around({x + piece.advance * size_ / 2, middle}, size)});
      } else if (piece.code != U' ') {
        layout_.letters.push_back({piece.code, {x, baseline}});
      }
      x += piece.advance * size_;
    }
    layout_.bounds.max.x = std::max(layout_.bounds.max.x, x);
  }

  // Held by reference, so the style must outlive the Typesetter.
  const TextStyle& style_;
  Rect box_;
  Vec2 limit_;
  float size_;
  TextLayout layout_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize, bool richText) {
  // Written this way round to turn away NaN too; Break divides by the size.
  if (!(style.size > 0)) return {};
  return Typesetter(style, boxSize).Set(PiecesOf(text, style.font, richText));
}

}  // namespace engine
