#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "platform/engine_names.h"

namespace pellora::com::velkin::sdk::message {

/// The paint state of each building, under the building's index as text.
using DecorMaps = OrderedMap<std::string, OrderedMap<std::string, int>>;

/// The game server's record of an account.
struct UserInfo {
  int level = 1;
  int live = 5;
  int coin = 0;
  int diamond = 0;
  int superUndo = 0;
  int undo = 0;
  int shuffle = 0;
  std::optional<std::string> country;
  std::optional<std::string> name;
  std::optional<std::string> socialId;
  int socialType = 0;
  int mapIndex = 0;
  std::optional<DecorMaps> dictDecor;
  /// The best win streak of each week. A key is a number as text; a larger one is a later week.
  std::optional<OrderedMap<std::string, int>> dictWeekScore;
  int rank = 0;
  std::int64_t timeStartWinStreak = 0;
  int currentWinStreak = 0;
  std::int64_t timeStartFrogEvent = 0;
  int currentFrogIndex = 0;
  int frogEventPlayCount = 0;
  int collectedFrogGiftIndex = 0;
  std::int64_t timeStartLucky = 0;
  int luckyIndex = 0;
  std::int64_t timeStartInfinityLife = 0;
  int infinityLifeDuration = 0;
  std::int64_t timeStartGoldenTileQuest = 0;
  int currGoldenTileQuestIndex = 0;
  int currGoldenTile = 0;
  int sequence = 0;

  void Members(JsonMembers& json);

  /// Throws `JsonError` when a step or a time lies beyond every ladder, list of buildings or
  /// calendar. Any level, count, rank or sequence number will do: `PlayerPref` takes a level or a
  /// count below 0 as 0, since refusing the record for it would lose the rest of the account.
  void Check() const;

  bool operator==(const UserInfo&) const = default;
};

/// One row of a leaderboard.
struct RankInfo {
  explicit RankInfo(const UserInfo& user);

  int rank = 0;
  std::string name;
  int level = 0;
  int trophy = 0;
  std::string country;
  std::string socialId;
  std::vector<std::string> friends;
  int thisWeekScore = 0;
  int lastWeekScore = 0;
  int userId = 0;
};

}  // namespace pellora::com::velkin::sdk::message

namespace pellora {
using namespace com::velkin::sdk::message;  // NOLINT(google-build-using-namespace)
}  // namespace pellora
