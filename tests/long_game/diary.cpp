/*
 * Prints the entries of a long game as a table while they are made, keeps them for later
 * questions, and measures the memory, objects and tweens in use. The heading and the rows share
 * one format, so their arguments must agree in order and number. Callers ask for the entries from
 * a level on and get copies.
 */
#include "long_game/diary.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/scene/stage.h"
#include "platform/engine_names.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pellora::long_game {
namespace {

constexpr double kKilo = 1024;

constexpr const char* kRow =
    "{:>5} {:>3} {:>5} {:>5} {:>7} {:>7} {:>5} {:>8} {:>8} {:>9} {:>5} {:>5} {:>5} {:>8} {:>7} "
    "{:>4} {:>6} {:>7} {:>7} {:>7} {:>6}\n";

std::size_t HeapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer replaces malloc, so mallinfo2 would not see its blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
  return heap.uordblks + heap.hblkhd;
#endif
}

std::string Tenths(double value) { return fmt::format("{:.1f}", value); }

std::string WinsOfTries(Record record) { return fmt::format("{}/{}", record.wins, record.tries); }

}  // namespace

Footprint Footprint::Now() {
  Stage& stage = Stage::Current();
  Footprint now{.heapMegabytes = static_cast<double>(HeapBytesInUse()) / kKilo / kKilo,
                .tweens = static_cast<int>(stage.Tweens().Count())};
  stage.Root().Visit([&now](const Object&) { ++now.objects; });
  return now;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so one division is enough.
  return static_cast<double>(usage.ru_maxrss) / kKilo;
}

Diary::Diary() {
  fmt::print(kRow, "level", "day", "hours", "tries", "dailies", "matches", "lucky", "boosters",
             "play-ons", "time-outs", "waits", "coins", "spent", "diamonds", "painted", "ads",
             "inters", "prompts", "heap MB", "objects", "tweens");
}

void Diary::Add(const Entry& entry) {
  entries_.push_back(entry);
  fmt::print(kRow, entry.level, entry.day, Tenths(entry.hoursPlayed), entry.levels.tries,
             WinsOfTries(entry.dailies), WinsOfTries(entry.matches), entry.luckyGifts,
             entry.boosters, entry.playOns, entry.timeOuts, entry.waitsForLives, entry.coins,
             entry.coinsSpent, entry.diamonds, entry.itemsPainted, entry.adsChosen,
             entry.interstitials, entry.prompts, Tenths(entry.footprint.heapMegabytes),
             entry.footprint.objects, entry.footprint.tweens);
  // Shows the row at once even through a pipe, and keeps it if the run dies later.
  std::fflush(stdout);
}

// Empty when no entry has reached the level, so a caller must know that one exists before taking
// front() or back().
std::vector<Entry> Diary::From(int level) const {
  std::vector<Entry> later;
  std::ranges::copy_if(entries_, std::back_inserter(later),
                       [level](const Entry& entry) { return entry.level >= level; });
  return later;
}

}  // namespace pellora::long_game
