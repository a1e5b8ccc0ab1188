/*
 * Measures and draws letters with SDL_ttf, falling back to other fonts for letters that a font
 * lacks. State::Find chooses a face for each font and letter once and remembers it with the
 * metrics. Measuring and rasterizing both go through it, so a letter is drawn from the face it was
 * measured in. Each Face opens its file separately for the two uses: the measuring copy stays at
 * kMeasuringSize, while the drawing copy changes size as needed.
 */
#include "engine/text/typefaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/gfx/surface.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// Letters are measured once, at this size, so that a layout is the same in every window.
constexpr int kMeasuringSize = 512;

/// Kerning beyond this is a ligature, which is not drawn.
constexpr float kLargestKerning = 0.15f;

/// Outlines would close a narrower gap between two words.
constexpr float kNarrowestSpace = 0.28f;

// In pixels at the font's current size, with heights counted upwards from the baseline.
struct Metrics {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

/// One font file, opened on first use.
class Face {
 public:
  // Keeps the pointer, not a copy, so the path must outlive the face; State passes literals.
  Face(const char* path) : path_(path) {}

  bool Has(char32_t letter) {
    TTF_Font* const font = Open(measuring_);
    return font && TTF_GlyphIsProvided32(font, letter);
  }

  Metrics Measure(char32_t letter) { return MetricsOf(Open(measuring_), letter); }

  /// The width of `letters` as they are shaped together. The bars keep overhangs out of it.
  int ShapedWidth(std::u32string_view letters) {
    int width = 0;
    // Kerning calls this only for a face that has passed Has, so the font is open by then.
    TTF_SizeUTF8(Open(measuring_), ("|" + EncodeUtf8(letters) + "|").c_str(), &width, nullptr);
    return width;
  }

  Coverage Rasterize(char32_t letter, int pixelSize) {
    TTF_Font* const font = Open(drawing_);
    if (!font) return {};
    // The size is set only when it changes, as that makes SDL_ttf discard its cached glyphs.
    if (std::exchange(drawingSize_, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    const Metrics box = MetricsOf(font, letter);
    if (box.right <= box.left || box.top <= box.bottom) return {};
    const Surface line(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    if (!line) return {};

    // The surface is a whole line of text, grown to hold whatever sticks out of it.
    const int column = std::max(box.left, 0);
    // With an ascent of 40 and a top of 30, the letter starts at row 10. A letter taller than the
    // ascent starts at row 0.
    const int row = std::max(TTF_FontAscent(font) - box.top, 0);
    // The minimums keep the copying below within the surface.
    Coverage coverage{std::min(box.right - box.left, line->w - column),
                      std::min(box.top - box.bottom, line->h - row), box.left, box.top};
    for (int y = 0; y < coverage.height; ++y) {
      const auto* const pixels = reinterpret_cast<const Uint32*>(RowOf(*line, row + y)) + column;
      for (int x = 0; x < coverage.width; ++x) {
        // The letter is rendered in white, so its alpha alone tells the coverage.
        coverage.values.push_back(static_cast<std::uint8_t>(pixels[x] >> line->format->Ashift));
      }
    }
    return coverage;
  }

 private:
  struct Closer {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using Slot = std::optional<std::unique_ptr<TTF_Font, Closer>>;

  TTF_Font* Open(Slot& slot) {
    // A slot that holds null records a failed opening, so the file is not tried again for it.
    if (slot) return slot->get();
    const auto file = Resources().Locate(path_);
    TTF_Font* const font = file ? TTF_OpenFont(file->c_str(), kMeasuringSize) : nullptr;
    if (font) {
      TTF_SetFontHinting(font, TTF_HINTING_NONE);
    } else {
      log::ErrorOnce("The font {} is missing or broken", path_);
    }
    return slot.emplace(font).get();
  }

  static Metrics MetricsOf(TTF_Font* font, char32_t letter) {
    Metrics box;
    if (font) {
      TTF_GlyphMetrics32(font, letter, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    }
    return box;
  }

  const char* path_;
  Slot measuring_;
  Slot drawing_;
  int drawingSize_ = kMeasuringSize;
};

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

float InEms(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

std::uint64_t KeyOf(Font font, char32_t first, char32_t second = 0) {
  // A letter needs at most 21 bits, so the two fields of 24 bits and the font above them cannot
  // overlap.
  return static_cast<std::uint64_t>(font) << 48 | static_cast<std::uint64_t>(first) << 24 | second;
}

}  // namespace

struct Typefaces::State {
  struct Letter {
    Face* face;
    char32_t shown;
    Metrics metrics;
  };

  // Stands before the faces so that SDL_ttf starts before them and quits only after their fonts
  // are closed.
  Library library;
  std::array<Face, 2> faces{"fonts/title.ttf", "fonts/body.ttf"};
  Face fallback{"fonts/fallback.ttf"};
  Face eastAsian{"fonts/fallback_cjk.ttf"};
  // References to the entries survive later insertions, which Kerning relies on when it looks up
  // its second letter.
  std::unordered_map<std::uint64_t, Letter> letters;
  std::unordered_map<std::uint64_t, float> kernings;

  const Letter& Find(Font font, char32_t letter) {
    // The key holds the letter asked for, even if the replacement is shown, so a missing letter is
    // searched for once.
    const auto [entry, isNew] = letters.try_emplace(KeyOf(font, letter));
    if (isNew) {
      Face* face = &faces[static_cast<std::size_t>(font)];
      if (!face->Has(letter)) face = &fallback;
      if (!face->Has(letter)) face = &eastAsian;
      if (!face->Has(letter)) {
        face = &fallback;
        letter = kReplacementLetter;
      }
      entry->second = {face, letter, face->Measure(letter)};
    }
    return entry->second;
  }
};

Typefaces::Typefaces() : state_(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
Typefaces::~Typefaces() = default;

float Typefaces::Advance(Font font, char32_t letter) {
  const float advance = InEms(state_->Find(font, letter).metrics.advance);
  return letter == U' ' ? std::max(advance, kNarrowestSpace) : advance;
}

float Typefaces::Kerning(Font font, char32_t first, char32_t second) {
  // A new entry starts at 0, so the early return below leaves that as the remembered answer.
  const auto [entry, isNew] = state_->kernings.try_emplace(KeyOf(font, first, second));
  if (!isNew) return entry->second;
  const State::Letter& left = state_->Find(font, first);
  Face& face = *left.face;
  const bool isFallback = &face == &state_->fallback || &face == &state_->eastAsian;
  if (isFallback || &face != state_->Find(font, second).face) return 0;
  // If the pair measures 700 with its bars, the second letter 400 with its own and the first
  // advances by 340, the kerning is -40 / 512, about -0.08.
  const float kerning = InEms(face.ShapedWidth(std::u32string{first, second}) -
                              face.ShapedWidth({&second, 1}) - left.metrics.advance);
  return entry->second = std::abs(kerning) <= kLargestKerning ? kerning : 0;
}

float Typefaces::CapitalHeight(Font font) { return InEms(state_->Find(font, U'H').metrics.top); }

Coverage Typefaces::Rasterize(Font font, char32_t letter, int pixelSize) {
  const State::Letter& found = state_->Find(font, letter);
  return found.face->Rasterize(found.shown, pixelSize);
}

}  // namespace engine
