#pragma once

#include "local_server/account.h"

namespace pellora::local_server {

enum class BoardType { World, Country, Friends, ThisWeek, LastWeek };

/// Ranks a player among the computer rivals of the resource "server/rivals.json". A rival's score
/// follows from the week alone, so a closed week's ranking never changes.
class Boards {
 public:
  /// The ranks that are listed, and that win a prize.
  static constexpr int kListedRanks = 50;

  Boards();

  const std::string& DefaultCountry() const { return data_.defaultCountry; }

  /// Writes the "leader_board" answer: the listed ranks, and the player wherever they stand.
  void Write(Json& to, BoardType type, const Account& player,
             const std::vector<std::string>& friends, std::int64_t now) const;

  /// Where the player finished in `week`, which has closed.
  int FinalRank(const Account& player, int week) const;

 private:
  struct Rival {
    std::string name;
    std::optional<std::string> country;  ///< Without one, the rival is the player's neighbour.
    std::optional<std::string> socialId;
    int level = 0;
    int streak = 0;  ///< The best win streak of a usual week.

    void Members(JsonMembers& json);
  };

  struct Data {
    std::string defaultCountry;
    std::vector<Rival> rivals;

    void Members(JsonMembers& json) { json("defaultCountry", defaultCountry)("rivals", rivals); }
  };

  struct Row;

  /// Everyone by their score in `week` as it stands at `now`, best first.
  std::vector<Row> Rank(const Account& player, int week, std::int64_t now) const;
  int ScoreOf(std::size_t rival, int week, std::int64_t now) const;

  Data data_;
};

}  // namespace pellora::local_server
