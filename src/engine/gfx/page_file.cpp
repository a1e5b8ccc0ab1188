/*
 * Unpacks a page of pixels, stored as separately deflated bands of rows, and hands it to a
 * callback in strips from top to bottom. ReadPage checks the header, cuts the file into bands,
 * groups these into strips and unpacks them on the calling thread, alone or together with the
 * shared crew. When asked to halve, ReadHalvedPage puts a reader of its own in between, which
 * shrinks each strip before passing it on. Strip buffers are used again, so a callback must copy
 * what it wants to keep. Strips may already have been handed on when a later one fails and the
 * result is false.
 */
#include "engine/gfx/page_file.h"

#include <SDL.h>
#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <span>

#include "engine/core/log.h"
#include "engine/gfx/unpack_crew.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "PAGE";
constexpr std::size_t kWordBytes = 4;

/// The words of the header, after which come the lengths of the bands.
enum Word : std::size_t { kWidth = 1, kHeight, kOpaque, kBandRows, kFirstLength };

/// Less than this is unpacked sooner than a thread is started.
constexpr std::size_t kLeastPixelsPerThread = 64 << 10;

// At four bytes a pixel this makes a buffer of 2 MiB, and reading with the crew takes two. A
// single band with more pixels still becomes a strip of its own.
constexpr std::size_t kMostPixelsPerStrip = 1 << 19;

struct Band {
  // Points into the loaded file, which must outlive the band.
  std::string_view packed;
  std::size_t top;
  std::size_t rows;
};

/// Empty when the file is not a page of that size.
std::vector<Band> BandsOf(std::string_view file, std::size_t width, std::size_t height) {
  // A word past the end of the file reads as zero, so a header cut short fails the checks below.
  const auto word = [file](std::size_t index) -> std::size_t {
    Uint32 value = 0;
    if (file.size() >= (index + 1) * kWordBytes) {
      file.copy(reinterpret_cast<char*>(&value), kWordBytes, index * kWordBytes);
    }
    return SDL_SwapLE32(value);
  };
  const std::size_t rows = word(kBandRows);
  if (!file.starts_with(kSignature) || word(kWidth) != width || word(kHeight) != height || !rows) {
    return {};
  }
  std::vector<Band> bands;
  // The packed data starts after the table of lengths, which has one entry per band, rounded up. A
  // height of 100 in bands of 32 rows gives 4 bands, the last of 4 rows, and data from byte (5 +
  // 4) * 4 = 36.
  std::size_t at = (kFirstLength + (height + rows - 1) / rows) * kWordBytes;
  for (std::size_t top = 0; top < height; top += rows) {
    const std::size_t length = word(kFirstLength + bands.size());
    if (at + length > file.size()) return {};
    bands.push_back({file.substr(at, length), top, std::min(rows, height - top)});
    at += length;
  }
  return bands;
}

/// One strip's bands, unpacked by whoever takes them first.
struct StripWork {
  std::span<const Band> bands;
  std::size_t width = 0;
  Pixel* into = nullptr;
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> whole = true;

  void TakeBands() {
    // Each thread needs its own, since a libdeflate decompressor cannot serve two threads at once.
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) {
      whole = false;
      return;
    }
    // The atomic counter gives each band to one thread, and bands fill separate rows, so no lock
    // is needed.
    for (std::size_t i = next++; i < bands.size() && whole; i = next++) {
      const auto& [packed, top, rows] = bands[i];
      // With null for the output length, libdeflate accepts only a band that fills its rows
      // exactly, so one that unpacks too short fails too.
      if (libdeflate_deflate_decompress(inflater.get(), packed.data(), packed.size(),
                                        into + (top - bands.front().top) * width,
                                        rows * width * sizeof(Pixel),
                                        nullptr) != LIBDEFLATE_SUCCESS) {
        whole = false;
      }
    }
  }
};

using Memory = std::unique_ptr<Pixel, decltype(&SDL_free)>;

Memory StripMemory(std::size_t pixels) {
  return {static_cast<Pixel*>(SDL_malloc(pixels * sizeof(Pixel))), SDL_free};
}

void Hand(const StripReader& read, std::span<const Band> strip, const Pixel* pixels) {
  const int top = static_cast<int>(strip.front().top);
  read(top, static_cast<int>(strip.back().top + strip.back().rows) - top, pixels);
}

/// One strip after another on the calling thread alone.
bool ReadAlone(const std::vector<std::span<const Band>>& strips, std::size_t width,
               std::size_t stripPixels, const StripReader& read) {
  const Memory memory = StripMemory(stripPixels);
  if (!memory) return false;
  for (const auto& strip : strips) {
    StripWork work{.bands = strip, .width = width, .into = memory.get()};
    work.TakeBands();
    if (!work.whole) return false;
    Hand(read, strip, memory.get());
  }
  return true;
}

/// The crew unpacks the next strip while the calling thread hands on the last one, and then joins
/// in: handing a strip on costs about as much as unpacking it.
bool ReadWithCrew(UnpackCrew& crew, const std::vector<std::span<const Band>>& strips,
                  std::size_t width, std::size_t stripPixels, const StripReader& read) {
  const Memory first = StripMemory(stripPixels);
  const Memory second = StripMemory(strips.size() > 1 ? stripPixels : 0);
  if (!first || (strips.size() > 1 && !second)) return false;
  Pixel* const buffers[] = {first.get(), second.get()};

  // The crew works on a StripWork that lives on this stack, so it must be waited for before that
  // goes, even if the reader throws. Only after the wait is the strip's outcome settled.
  struct Joined {
    UnpackCrew& crew;
    ~Joined() { crew.Wait(); }
  };
  const Pixel* unpacked = nullptr;  // The strip before the one being unpacked.
  for (std::size_t i = 0; i < strips.size(); ++i) {
    // The two buffers alternate, so the strip being handed on is never the one being written.
    StripWork work{.bands = strips[i], .width = width, .into = buffers[i % 2]};
    {
      crew.Start([&work] { work.TakeBands(); });
      const Joined joined{crew};
      if (unpacked) Hand(read, strips[i - 1], unpacked);
      work.TakeBands();
    }
    if (!work.whole) return false;
    unpacked = work.into;
  }
  Hand(read, strips.back(), unpacked);
  return true;
}

bool ReadStrips(const Texture& page, const StripReader& read, Cores cores) {
  std::size_t size = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> file(SDL_LoadFile(page.Path().c_str(), &size),
                                                        SDL_free);
  if (!file) return false;
  const std::size_t width = page.Width();
  const auto bands = BandsOf({static_cast<const char*>(file.get()), size}, width, page.Height());
  if (bands.empty()) return false;

  const std::size_t bandPixels = bands.front().rows * width;
  const std::size_t wanted = cores == Cores::All ? kMostPixelsPerStrip : kLeastPixelsPerThread;
  // Bands of 32 rows on a page 2048 wide hold 65,536 pixels each, so a strip gets 8 of them on all
  // cores and 1 on one core.
  const std::size_t perStrip = std::clamp<std::size_t>(wanted / bandPixels, 1, bands.size());
  std::vector<std::span<const Band>> strips;
  for (std::span<const Band> left = bands; !left.empty();
       left = left.subspan(strips.back().size())) {
    strips.push_back(left.first(std::min(perStrip, left.size())));
  }
  const std::size_t stripPixels = perStrip * bandPixels;

  if (cores == Cores::All && bands.size() * bandPixels >= kLeastPixelsPerThread) {
    UnpackCrew& crew = UnpackCrew::Shared();
    // If another thread has the crew, this one unpacks alone instead of waiting for it.
    const std::unique_lock use(crew.Use(), std::try_to_lock);
    if (use && crew.Size() > 0) return ReadWithCrew(crew, strips, width, stripPixels, read);
  }
  return ReadAlone(strips, width, stripPixels, read);
}

/// The mean of a square of `1 << halvings` pixels a side, whose rows lie `pitch` pixels apart.
Pixel MeanOf(const Pixel* corner, int pitch, int halvings) {
  // Two channels are summed at a time, each with a spare byte to grow into.
  constexpr std::uint32_t kEveryOther = 0x00FF00FF;
  // Four halvings sum 256 pixels, at most 256 * 255 = 65,280, which still fits the 16 bits of a
  // channel. A fifth would spill into the next channel.
  std::uint32_t even = 0;
  std::uint32_t odd = 0;
  for (int y = 0; y < 1 << halvings; ++y) {
    for (int x = 0; x < 1 << halvings; ++x) {
      const auto channels = std::bit_cast<std::uint32_t>(corner[y * pitch + x]);
      even += channels & kEveryOther;
      odd += channels >> 8 & kEveryOther;
    }
  }
  // The shift divides by the number of pixels, rounding down: 10, 20, 30 and 41 sum to 101 and
  // give 25. The mask drops the bits that slide in from the channel above.
  return std::bit_cast<Pixel>((even >> 2 * halvings & kEveryOther) |
                              (odd >> 2 * halvings & kEveryOther) << 8);
}

}  // namespace

bool ReadHalvedPage(const Texture& page, int halvings, const StripReader& read, Cores cores) {
  if (halvings == 0) return ReadPage(page, read, cores);
  const int width = Halved(page.Width(), halvings);
  const int height = Halved(page.Height(), halvings);
  const int side = 1 << halvings;
  std::vector<int> columns(width);
  // Spreads the columns over the full width where it does not divide evenly: a width of 5 halved
  // once gives 3 columns, starting at 0, 1 and 3.
  for (int x = 0; x < width; ++x) columns[x] = x * page.Width() / width;

  std::vector<Pixel> halved;
  // Runs on from strip to strip, which relies on the strips coming in order and without gaps.
  int y = 0;
  const auto halve = [&](int top, int rows, const Pixel* pixels) {
    const int first = y;
    // A strip or page smaller than the square has no full square to average, so single pixels are
    // taken instead.
    const bool roomy = rows >= side && page.Width() >= side;
    const int square = roomy ? halvings : 0;
    halved.clear();
    // A halved row belongs to the strip in which its first source row lies. If its square would
    // reach past the end of that strip, it is moved up to fit, because the next strip is not
    // unpacked yet.
    for (; y < height && y * page.Height() / height < top + rows; ++y) {
      const Pixel* const row =
          pixels + std::min(y * page.Height() / height - top, rows - (1 << square)) * page.Width();
      for (const int x : columns) {
        halved.push_back(
            MeanOf(row + std::min(x, page.Width() - (1 << square)), page.Width(), square));
      }
    }
    if (y > first) read(first, y - first, halved.data());
  };
  return ReadPage(page, halve, cores);
}

bool ReadPage(const Texture& page, const StripReader& read, Cores cores) {
  if (ReadStrips(page, read, cores)) return true;
  log::ErrorOnce("The picture {} is missing or broken", page.Path());
  return false;
}

}  // namespace engine
