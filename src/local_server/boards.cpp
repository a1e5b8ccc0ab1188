/*
 * Makes up leader boards from one real player and a fixed list of rivals. Rival scores are not
 * stored but computed from the rival's position, the week and the time, so repeated questions get
 * the same answer. Rank orders everyone for a week; FinalRank reads the player's place from it,
 * and Write filters it by the type of board before listing.
 */
#include "local_server/boards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "local_server/week.h"
#include "platform/shipped_data.h"

namespace pellora::local_server {
namespace {

/// A rival's week ends between these multiples of their usual streak.
constexpr float kWorstForm = 0.6f;
constexpr float kBestForm = 1.4f;

/// The part of that which they have when the week has just begun.
constexpr double kHeadStart = 0.2;

}  // namespace

struct Boards::Row {
  Identity identity;
  int level = 0;
  WeekScores scores;
  int score = 0;
  bool isPlayer = false;
};

void Boards::Rival::Members(JsonMembers& json) {
  json("name", name)("country", country)("socialId", socialId)("level", level)("streak", streak);
}

Boards::Boards() : data_(ReadShippedData<Data>("server/rivals.json")) {}

int Boards::ScoreOf(std::size_t rival, int week, std::int64_t now) const {
  // The week fills the upper 32 bits and the rival's position the lower, so each pair has its own
  // seed and draws the same luck on every call. Reordering the rivals in the data would change
  // their scores, even for past weeks.
  Random luck(static_cast<std::uint64_t>(week) << 32 | rival);
  const double atClose = data_.rivals[rival].streak * double{luck.Range(kWorstForm, kBestForm)};
  // The clamp holds a week that is over at its full score, and one still to come at its head
  // start.
  const double elapsed =
      std::clamp(static_cast<double>(now - WeekStart(week)) / kMsPerWeek, 0.0, 1.0);
  // A rival due to close at 10 begins the week with 2 and has 10 * (0.2 + 0.8 * 0.5) = 6 halfway
  // through. Fractions are rounded up.
  return static_cast<int>(std::ceil(atClose * (kHeadStart + (1 - kHeadStart) * elapsed)));
}

std::vector<Boards::Row> Boards::Rank(const Account& player, int week, std::int64_t now) const {
  // The player comes first, and so wins every tie.
  const int* const score = player.weekScores.Find(week);
  std::vector<Row> rows{{.identity = player.identity,
                         .level = static_cast<int>(player.progress.Get("level")),
                         .scores = player.weekScores,
                         .score = score ? *score : 0,
                         .isPlayer = true}};
  // Rows carry the scores of the current week and the last whichever week is ranked, because
  // WriteUserInfo writes both.
  const int thisWeek = WeekOf(now);
  for (std::size_t i = 0; i < data_.rivals.size(); ++i) {
    const Rival& rival = data_.rivals[i];
    rows.push_back(
        {.identity = {rival.name, rival.country.value_or(player.identity.country), rival.socialId},
         .level = rival.level,
         .scores = {{thisWeek - 1, ScoreOf(i, thisWeek - 1, now)},
                    {thisWeek, ScoreOf(i, thisWeek, now)}},
         .score = ScoreOf(i, week, now)});
  }
  // The sort has to be stable, or the player's place at the front would not settle ties.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.score > b.score; });
  return rows;
}

int Boards::FinalRank(const Account& player, int week) const {
  // At the start of the next week the whole of `week` has elapsed, so the rivals are ranked by
  // their closing scores.
  const std::vector<Row> rows = Rank(player, week, WeekStart(week + 1));
  const auto own =
      std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.isPlayer; });
  return static_cast<int>(own - rows.begin()) + 1;
}

void Boards::Write(Json& to, BoardType type, const Account& player,
                   const std::vector<std::string>& friends, std::int64_t now) const {
  // Every board but this week's shows last week's score, and so goes by it.
  const int thisWeek = WeekOf(now);
  std::vector<Row> rows = Rank(player, type == BoardType::ThisWeek ? thisWeek : thisWeek - 1, now);
  // Rivals are removed before ranks are counted, so a rank is the place within this board. The
  // player stays on all boards, and the types other than Country and Friends keep everyone. A
  // rival without a social id matches no friend.
  std::erase_if(rows, [&](const Row& row) {
    if (row.isPlayer) return false;
    if (type == BoardType::Country) return row.identity.country != player.identity.country;
    return type == BoardType::Friends &&
           std::find(friends.begin(), friends.end(), row.identity.socialId) == friends.end();
  });

  const auto list = [&](std::string_view member, int ranks) {
    Json& records = json::AddMember(to, member);
    json::MakeArray(records);
    int rank = 0;
    for (const Row& row : rows) {
      // The loop goes on past the listed ranks because the player may stand further down: at rank
      // 73 they follow the first 50 with their true rank. With `ranks` at 0, only the player is
      // written.
      if (++rank > ranks && !row.isPlayer) continue;
      // Of the progress, only the level is filled in for a board.
      const Progress shown{.numbers = {{"level", row.level}}};
      WriteUserInfo(json::AddItem(records), row.identity, shown, row.scores, thisWeek, rank);
    }
  };
  list("userInfos", kListedRanks);
  JsonMembers::Writing(to)("lastUpdateLeaderBoard", now)("type", type);
  list("myRanks", 0);
}

}  // namespace pellora::local_server
