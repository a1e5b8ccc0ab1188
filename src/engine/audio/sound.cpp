/*
 * Finds a sound's file by resource path, works out its length from the file's own bytes, and
 * remembers the result for the application. No audio is decoded here. A length of 0 stands for
 * every kind of failure, from a missing file to an unknown header, and yields an empty Sound.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

/// Enough of either end of a file to hold its headers, or its last Ogg page.
constexpr std::streamoff kEndBytes = 66'000;

struct FileEnds {
  std::string head;
  std::string tail;
  std::uint64_t size = 0;
};

FileEnds ReadEnds(const std::string& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  // tellg gives -1 for a file that could not be opened, which becomes size 0 and two empty ends.
  // In a file shorter than the limit, both ends hold the whole of it.
  const std::streamoff size = std::max<std::streamoff>(stream.tellg(), 0);
  const std::streamoff count = std::min(size, kEndBytes);
  FileEnds ends{std::string(count, 0), std::string(count, 0), static_cast<std::uint64_t>(size)};
  stream.seekg(0).read(ends.head.data(), count);
  stream.seekg(size - count).read(ends.tail.data(), count);
  return ends;
}

/// The little-endian number of `width` bytes that lies `offset` past `mark`; 0 when there is none.
std::uint64_t NumberAt(std::string_view bytes, std::size_t mark, std::size_t offset, int width) {
  // The missing mark is tested first, because adding an offset to npos would wrap round to a small
  // number.
  if (mark == std::string_view::npos || mark + offset + width > bytes.size()) return 0;
  std::uint64_t number = 0;
  // Goes from the last byte to the first: 44 AC 00 00 in hexadecimal becomes AC44, which is 44100.
  while (width-- > 0)
    number = number << 8 | static_cast<std::uint8_t>(bytes[mark + offset + width]);
  return number;
}

// Lengths are read from the headers, since they are needed where there is no device to decode with.

float WaveSeconds(const FileEnds& file) {
  if (!file.head.starts_with("RIFF")) return 0;
  const auto bytesPerSecond = NumberAt(file.head, file.head.find("fmt "), 16, 4);
  // A data size that exceeds the file is cut to the file's size. At 176,400 bytes per second,
  // 352,800 bytes make 2 seconds.
  const auto bytes = std::min(NumberAt(file.head, file.head.find("data"), 4, 4), file.size);
  return bytesPerSecond ? static_cast<float>(bytes) / bytesPerSecond : 0;
}

float OggSeconds(const FileEnds& file) {
  const auto samplesPerSecond = NumberAt(file.head, file.head.find("\1vorbis"), 12, 4);
  // The last page carries the position at which the stream ends, counted in samples: 96,000 at
  // 48,000 per second make 2 seconds.
  const auto samples = NumberAt(file.tail, file.tail.rfind("OggS"), 6, 8);
  return samplesPerSecond ? static_cast<float>(samples) / samplesPerSecond : 0;
}

Sound ReadSound(const std::string& path) {
  // For a path without a slash, npos + 1 wraps to 0 and the whole path is the name.
  Sound::Data data{.path = path, .name = path.substr(path.rfind('/') + 1)};
  // A .wav is preferred when both formats exist.
  if (const auto wave = Resources().Locate(path + ".wav")) {
    data.file = *wave;
    data.seconds = WaveSeconds(ReadEnds(*wave));
  } else if (const auto ogg = Resources().Locate(path + ".ogg")) {
    data.file = *ogg;
    data.seconds = OggSeconds(ReadEnds(*ogg));
    data.streamed = true;
  }
  if (data.seconds > 0) return Sound(std::make_shared<Sound::Data>(std::move(data)));
  log::ErrorOnce("The sound {} is missing or broken", path);
  return {};
}

struct SoundCatalog {
  std::map<std::string, Sound> sounds;
};

}  // namespace

Sound LoadSound(std::string_view path) {
  const auto [entry, isNew] = AppLocal<SoundCatalog>().sounds.try_emplace(std::string(path));
  // A failure is stored as well, so a broken sound is not read from disk again at each request.
  if (isNew) entry->second = ReadSound(entry->first);
  return entry->second;
}

}  // namespace engine
