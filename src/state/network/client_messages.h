/*
 * Defines the messages that the client sends, one struct for each. A sender fills the fields,
 * `kEvent` ties the type to the event it goes out under, and `Members` lists the keys of its JSON
 * body. The structs are plain aggregates without checks, so the sender must supply sensible
 * values. Optional fields tell "not given" apart from an empty string or list.
 */
#pragma once

#include "foundation/constants.h"
#include "state/network/events.h"
#include "state/network/user_info.h"

/// What the client says to the game server.
namespace pellora::com::velkin::sdk::message {

struct CSInitSession {
  static constexpr EventIO kEvent{Events::INIT_SESSION};

  // Unset as long as the device has no token to present.
  std::optional<std::string> accessToken;
  // `platform`, `version` and `packageName` take their values from the build's `Config`, so a
  // sender leaves them out.
  int platform = Config::PLATFORM;
  int version = Config::VERSION;
  std::string timeZone;
  std::string advertId;
  int remoteConfigId = 0;
  int launchCount = 0;
  std::string packageName = Config::BUNDLE_ID;

  // Each call returns something that can be called again, which is what lets the pairs be chained.
  // The grouping into lines has no meaning.
  void Members(JsonMembers& json) {
    json("accessToken", accessToken)("platform", platform)("version", version);
    json("timeZone", timeZone)("advertId", advertId)("remoteConfigId", remoteConfigId);
    json("launchCount", launchCount)("packageName", packageName);
  }
};

/// The account as this device has it.
struct CSUpdateUser {
  static constexpr EventIO kEvent{Events::UPDATE_USER};

  // The sender fills this struct with designated initializers, which C++ accepts only in the order
  // of declaration. Moving a field here means moving it there too.
  int coin = 0;
  int diamond = 0;
  int live = 0;
  int level = 0;
  int superUndo = 0;
  int undo = 0;
  int shuffle = 0;
  // The social fields, the name and the country come from the stored user record, and the token
  // from the remote preferences. The counts around them come from the player's own preferences.
  std::optional<std::string> socialId;
  int socialType = 0;
  std::optional<std::string> name;
  std::optional<std::string> country;
  std::optional<std::string> accessToken;
  std::string advertId;
  int mapIndex = 0;
  std::optional<DecorMaps> dictDecor;
  // The event progress goes along as a start time together with an index or count, because an
  // index means little without the run it belongs to.
  std::int64_t timeStartWinStreak = 0;
  int currentWinStreak = 0;
  std::int64_t timeStartFrogEvent = 0;
  int currentFrogIndex = 0;
  int frogEventPlayCount = 0;
  int collectedFrogGiftIndex = 0;
  std::int64_t timeStartLucky = 0;
  int luckyIndex = 0;
  std::int64_t timeStartInfinityLife = 0;
  std::int64_t infinityLifeDuration = 0;
  std::int64_t timeStartGoldenTileQuest = 0;
  int currGoldenTileQuestIndex = 0;
  int currGoldenTile = 0;
  int sequence = 0;

  // Keys match the field names here. A new field has to be added to this list as well, or it stays
  // out of the message without any error.
  void Members(JsonMembers& json) {
    json("coin", coin)("diamond", diamond)("live", live)("level", level);
    json("superUndo", superUndo)("undo", undo)("shuffle", shuffle);
    json("socialId", socialId)("socialType", socialType)("name", name)("country", country);
    json("accessToken", accessToken)("advertId", advertId);
    json("mapIndex", mapIndex)("dictDecor", dictDecor);
    json("timeStartWinStreak", timeStartWinStreak)("currentWinStreak", currentWinStreak);
    json("timeStartFrogEvent", timeStartFrogEvent)("currentFrogIndex", currentFrogIndex);
    json("frogEventPlayCount", frogEventPlayCount);
    json("collectedFrogGiftIndex", collectedFrogGiftIndex);
    json("timeStartLucky", timeStartLucky)("luckyIndex", luckyIndex);
    json("timeStartInfinityLife", timeStartInfinityLife);
    json("infinityLifeDuration", infinityLifeDuration);
    json("timeStartGoldenTileQuest", timeStartGoldenTileQuest);
    json("currGoldenTileQuestIndex", currGoldenTileQuestIndex)("currGoldenTile", currGoldenTile);
    json("sequence", sequence);
  }
};

struct CSGameSession {
  static constexpr EventIO kEvent{Events::GAME_SESSION};

  // The sum of the frame times since the connection manager began counting.
  float sessionTime = 0;
  int launchCount = 0;
  std::optional<std::string> sessionId;
  // `SendGameSession` copies the actions gathered so far and does not clear them itself, so two
  // messages in a row can repeat the same entries.
  std::vector<int> actions;

  void Members(JsonMembers& json) {
    json("sessionTime", sessionTime)("launchCount", launchCount);
    json("sessionId", sessionId)("actions", actions);
  }
};

struct CSUpdateResource {
  static constexpr EventIO kEvent{Events::UPDATE_RESOURCE};

  // The length must be even, as position decides what a number means: `{ITEM_COIN, 120,
  // ITEM_LEVEL, 7}` says 120 coins and level 7. Ids can be left out, and the pairs need no fixed
  // order.
  std::vector<int> resources;  ///< Pairs of an `ItemTypes` id and a value.
  // A sender sets just the part that changes. `UpdateName`, for example, leaves the list empty and
  // the other two fields unset.
  std::optional<std::string> name;
  std::optional<std::string> accessToken;
  std::optional<std::string> facebookId;

  void Members(JsonMembers& json) {
    json("resources", resources)("name", name);
    json("accessToken", accessToken)("facebookId", facebookId);
  }
};

struct CSSocialLogin {
  static constexpr EventIO kEvent{Events::SOCIAL_LOGIN};
  static constexpr int SOCIAL_TYPE_FACEBOOK = 0;
  static constexpr int SOCIAL_TYPE_APPLE = 1;
  static constexpr int SOCIAL_TYPE_GOOGLE = 2;

  std::string accessToken;
  std::string socialId;
  // The default is 0, the same as `SOCIAL_TYPE_FACEBOOK`, so other networks must set it
  // explicitly.
  int socialType = SOCIAL_TYPE_FACEBOOK;

  void Members(JsonMembers& json) {
    json("accessToken", accessToken)("socialId", socialId)("socialType", socialType);
  }
};

struct CSSocialLogout {
  static constexpr EventIO kEvent{Events::SOCIAL_LOGOUT};

  // There is nothing to add: the event itself is the request.
  void Members(JsonMembers&) {}
};

struct CSLeaderBoard {
  static constexpr EventIO kEvent{Events::LEADER_BOARD};
  static constexpr int TAB1 = 0;  ///< The world.
  static constexpr int TAB2 = 1;  ///< The player's country.
  static constexpr int TAB3 = 2;  ///< The player's friends.
  // The weeks continue the numbering of the tabs because both kinds go into the one field `type`.
  // The values 0 to 4 must therefore stay distinct.
  static constexpr int THIS_WEEK = 3;
  static constexpr int LAST_WEEK = 4;

  std::int64_t lastUpdateLeaderBoard = 0;
  int type = TAB1;
  // Unset means that no list applies, whereas an empty list would be a player without friends.
  std::optional<std::vector<std::string>> friends;  ///< Social ids, for `TAB3` only.

  void Members(JsonMembers& json) {
    json("lastUpdateLeaderBoard", lastUpdateLeaderBoard)("type", type)("friends", friends);
  }
};

struct CSGiftCode {
  static constexpr EventIO kEvent{Events::GIFT_CODE};

  std::string giftCode;

  void Members(JsonMembers& json) { json("giftCode", giftCode); }
};

struct CSWeekScore {
  static constexpr EventIO kEvent{Events::WEEK_SCORE};

  // `SendWeekScore` sends this when the streak differs from the last one it sent.
  int currWinStreak = 0;

  void Members(JsonMembers& json) { json("currWinStreak", currWinStreak); }
};

/// Claims the weekly prize.
struct CSWeekRewardGift {
  static constexpr EventIO kEvent{Events::CLAIM};

  void Members(JsonMembers&) {}
};

/// Has no event, so it cannot be sent: boards are asked for with `CSLeaderBoard`.
struct CSGetLeaderboard {
  int type = 0;
  std::optional<std::vector<std::string>> friends;

  void Members(JsonMembers& json) { json("type", type)("friends", friends); }
};

}  // namespace pellora::com::velkin::sdk::message
