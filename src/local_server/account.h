#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "platform/engine_names.h"

namespace pellora::local_server {

/// The members of the user record that are the device's to set. The server keeps them by name and
/// looks only at the few that it needs.
struct Progress {
  OrderedMap<std::string, std::int64_t> numbers;
  std::optional<OrderedMap<std::string, OrderedMap<std::string, int>>> dictDecor;

  std::int64_t Get(const std::string& name) const;

  /// Stops at the most that a client can count.
  void Add(const std::string& name, std::int64_t amount);

  void ReadJson(const Json& from);

  /// Adds its members to what `to` already holds.
  void WriteJson(Json& to) const;
};

/// The best win streak of each week.
using WeekScores = OrderedMap<int, int>;

/// Someone as others see them on a board.
struct Identity {
  std::string name;
  std::string country;
  std::optional<std::string> socialId;
  int socialType = 0;

  void Members(JsonMembers& json) {
    json("name", name)("country", country)("socialId", socialId)("socialType", socialType);
  }
};

struct Account {
  /// The SHA-256 of the access token, which is not kept.
  std::string tokenDigest;

  /// The installation that plays this account; empty once that has moved on to another.
  std::string advertId;

  Identity identity;
  Progress progress;

  WeekScores weekScores;
  int lastPaidWeek = 0;
  std::vector<std::string> redeemedCodes;

  /// Whether a device that reports `update` has seen all that this account holds.
  bool IsContinuedBy(const Progress& update) const;

  /// Takes `update` unless it is out of date.
  void Update(const Progress& update);

  /// After a change that the server made: what a device sends until it has taken this account over,
  /// counting on from `deviceSequence`, is out of date.
  void Overtake(std::int64_t deviceSequence);

  std::int64_t Sequence() const { return progress.Get("sequence"); }

  void Members(JsonMembers& json);
};

/// Writes the user record of the protocol, with the scores of `thisWeek` and the week before.
void WriteUserInfo(Json& to, const Identity& identity, const Progress& progress,
                   const WeekScores& scores, int thisWeek, int rank = 0);

}  // namespace pellora::local_server
