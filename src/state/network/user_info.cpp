/*
 * Maps the server's account record to JSON, tests its ranges and turns it into a leaderboard row.
 * `Check` runs after a record has been read and before handlers see it, for the messages that call
 * it. `SCLeaderBoard` does not, so `RankInfo` has to cope with missing fields and odd week keys by
 * itself.
 */
#include "state/network/user_info.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

namespace pellora::com::velkin::sdk::message {
namespace {

/// Far beyond the end of any ladder, chain or list of buildings.
constexpr int kLargestStep = 1'000'000;
/// The end of the year 9999.
constexpr std::int64_t kLatestTime = 253'402'300'799'999;

// Both ends are allowed: with a limit of 1,000,000, that number and 0 pass, while -1 and 1,000,001
// throw. The list widens ints to 64 bits, so steps and times share this test.
void ExpectUpTo(std::int64_t most, std::initializer_list<std::int64_t> numbers) {
  for (const std::int64_t number : numbers) {
    if (number < 0 || number > most) throw JsonError("userInfo: a number is out of range");
  }
}

}  // namespace

// The texts are the keys in the JSON and must stay as the server spells them. A new field of
// `UserInfo` needs an entry here to travel.
void UserInfo::Members(JsonMembers& json) {
  json("level", level)("live", live)("coin", coin)("diamond", diamond);
  json("superUndo", superUndo)("undo", undo)("shuffle", shuffle);
  json("country", country)("name", name)("socialId", socialId)("socialType", socialType);
  json("mapIndex", mapIndex)("dictDecor", dictDecor)("dictWeekScore", dictWeekScore)("rank", rank);
  json("timeStartWinStreak", timeStartWinStreak)("currentWinStreak", currentWinStreak);
  json("timeStartFrogEvent", timeStartFrogEvent)("currentFrogIndex", currentFrogIndex);
  json("frogEventPlayCount", frogEventPlayCount)("collectedFrogGiftIndex", collectedFrogGiftIndex);
  json("timeStartLucky", timeStartLucky)("luckyIndex", luckyIndex);
  json("timeStartInfinityLife", timeStartInfinityLife);
  json("infinityLifeDuration", infinityLifeDuration);
  json("timeStartGoldenTileQuest", timeStartGoldenTileQuest);
  json("currGoldenTileQuestIndex", currGoldenTileQuestIndex)("currGoldenTile", currGoldenTile);
  json("sequence", sequence);
}

void UserInfo::Check() const {
  ExpectUpTo(kLargestStep, {mapIndex, currentFrogIndex, collectedFrogGiftIndex, luckyIndex,
                            currGoldenTileQuestIndex});
  ExpectUpTo(kLatestTime, {timeStartWinStreak, timeStartFrogEvent, timeStartLucky,
                           timeStartInfinityLife, timeStartGoldenTileQuest});
}

RankInfo::RankInfo(const UserInfo& user)
    : rank(user.rank),
      name(user.name.value_or("")),
      level(user.level),
      country(user.country.value_or("")),
      socialId(user.socialId.value_or("")) {
  if (!user.dictWeekScore) return;
  std::vector<std::pair<std::int64_t, int>> weeks;
  for (const auto& [key, score] : *user.dictWeekScore) {
    std::int64_t week = 0;
    const char* const end = key.data() + key.size();
    const auto [stop, failure] = std::from_chars(key.data(), end, week);
    // The whole key must be a number: "12a" stops early, while an empty key or one too large for
    // 64 bits fails. Such weeks are left out.
    if (failure == std::errc() && stop == end) weeks.emplace_back(week, score);
  }
  // Sorted as numbers, since as text "9" would come after "10". Scores of 2, 4 and 6 for weeks 8,
  // 9 and 10 give 6 for this week and 4 for the last. "This week" is thus the newest one in the
  // record, whatever the date, and a missing week scores 0.
  std::sort(weeks.begin(), weeks.end(), std::greater());
  if (!weeks.empty()) thisWeekScore = weeks[0].second;
  if (weeks.size() > 1) lastWeekScore = weeks[1].second;
}

}  // namespace pellora::com::velkin::sdk::message
