#pragma once

#include <cstddef>
#include <vector>

namespace pellora::long_game {

/// What the running game takes up.
struct Footprint {
  static Footprint Now();

  double heapMegabytes = 0;
  int objects = 0;
  int tweens = 0;
};

/// The most memory that this process has ever held.
double PeakResidentMegabytes();

struct Record {
  int tries = 0;
  int wins = 0;
};

/// How a long game stands. The counts run from the first launch.
struct Entry {
  int level = 0;
  int day = 0;
  double hoursPlayed = 0;

  Record levels;
  Record dailies;
  Record matches;
  int luckyGifts = 0;
  int boosters = 0;
  int playOns = 0;
  /// Levels and daily puzzles that ran out of time.
  int timeOuts = 0;
  /// Sittings that were cut short for want of a life.
  int waitsForLives = 0;

  int coins = 0;
  int coinsSpent = 0;
  int diamonds = 0;
  int itemsPainted = 0;

  int adsChosen = 0;
  /// Ads that the player did not ask for.
  int interstitials = 0;
  /// The piggy bank, the rate prompt and the countdown to an ad, where they came by themselves.
  int prompts = 0;

  Footprint footprint;
};

/// The entries of a long game, printed as a table while they are made.
class Diary {
 public:
  Diary();

  void Add(const Entry& entry);

  /// The entries from that level on.
  std::vector<Entry> From(int level) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace pellora::long_game
