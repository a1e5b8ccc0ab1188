/*
 * Holds what the server knows of a player and decides whether a device's report may replace it.
 * Progress is a set of numbers by name, and one of them, "sequence", orders the reports: Update
 * drops those that are too old, and Overtake raises the number after a change on the server's
 * side. The same records are written out for clients by WriteUserInfo.
 */
#include "local_server/account.h"

#include <algorithm>

#include "local_server/week.h"

namespace pellora::local_server {
namespace {

constexpr const char* kNumbers[] = {"level",
                                    "live",
                                    "coin",
                                    "diamond",
                                    "superUndo",
                                    "undo",
                                    "shuffle",
                                    "mapIndex",
                                    "timeStartWinStreak",
                                    "currentWinStreak",
                                    "timeStartFrogEvent",
                                    "currentFrogIndex",
                                    "frogEventPlayCount",
                                    "collectedFrogGiftIndex",
                                    "timeStartLucky",
                                    "luckyIndex",
                                    "timeStartInfinityLife",
                                    "infinityLifeDuration",
                                    "timeStartGoldenTileQuest",
                                    "currGoldenTileQuestIndex",
                                    "currGoldenTile",
                                    "sequence"};

/// More saves than can be on their way to the server at one time.
constexpr std::int64_t kSequenceLead = 16;

}  // namespace

std::int64_t Progress::Get(const std::string& name) const {
  const std::int64_t* const number = numbers.Find(name);
  // A name that was never set counts as 0, so a new account starts at sequence 0.
  return number ? *number : 0;
}

void Progress::Add(const std::string& name, std::int64_t amount) {
  // The held number is capped before the addition as well, since a device may have sent one near
  // the 64-bit limit and the sum would overflow. With 2147483640 held, adding 16 gives 2147483647.
  // There is no lower bound.
  numbers[name] =
      std::min<std::int64_t>(std::min<std::int64_t>(Get(name), INT32_MAX) + amount, INT32_MAX);
}

void Progress::ReadJson(const Json& from) {
  auto members = JsonMembers::Reading(from);
  // Only the listed names are read, so a new number in the record has to be added to kNumbers to
  // be kept.
  for (const char* name : kNumbers) members(name, numbers[name]);
  members("dictDecor", dictDecor);
  // The sequence is reckoned with on the server, so it must be in a range where adding to it
  // cannot overflow.
  if (Get("sequence") < 0 || Get("sequence") > INT32_MAX) {
    throw JsonError("sequence: the number is out of range");
  }
}

void Progress::WriteJson(Json& to) const {
  for (const auto& [name, number] : numbers) json::Write(json::AddMember(to, name), number);
  json::Write(json::AddMember(to, "dictDecor"), dictDecor);
}

// A device stores the number before the one that it sends, so after a restart it is one behind.
bool Account::IsContinuedBy(const Progress& update) const {
  // An account at 10 accepts 9 and above, and refuses 8.
  return update.Get("sequence") + 1 >= Sequence();
}

void Account::Update(const Progress& update) {
  if (!IsContinuedBy(update)) return;
  // An accepted update may be one behind, and must not pull the account back with it: at 10, an
  // update with 9 replaces the progress but leaves the sequence at 10.
  const std::int64_t sequence = std::max(Sequence(), update.Get("sequence"));
  progress = update;
  progress.numbers["sequence"] = sequence;
}

void Account::Overtake(std::int64_t deviceSequence) {
  // The new number lies 16 above the higher of the two. An account at 10 and a device at 14 give
  // 10 + 4 + 16 = 30, so what the device sends as 15 to 28 is refused. A device at 7 adds nothing,
  // and the account goes to 26.
  progress.Add("sequence", std::max<std::int64_t>(deviceSequence - Sequence(), 0) + kSequenceLead);
}

// One list serves both reading and writing the stored file, so a field left out here is lost on a
// restart.
void Account::Members(JsonMembers& json) {
  json("tokenDigest", tokenDigest)("advertId", advertId)("identity", identity);
  json("progress", progress)("weekScores", weekScores)("lastPaidWeek", lastPaidWeek);
  json("redeemedCodes", redeemedCodes);
}

void WriteUserInfo(Json& to, const Identity& identity, const Progress& progress,
                   const WeekScores& scores, int thisWeek, int rank) {
  // Clients take the two newest keys for this week and the last, so both are always there.
  OrderedMap<std::int64_t, int> recent;
  for (const int week : {thisWeek - 1, thisWeek}) {
    const int* const score = scores.Find(week);
    // A week without a score is written as 0, under the time at which the week starts and not its
    // number.
    recent[WeekStart(week)] = score ? *score : 0;
  }
  json::Write(to, identity);
  progress.WriteJson(to);
  JsonMembers::Writing(to)("dictWeekScore", recent)("rank", rank);
}

}  // namespace pellora::local_server
