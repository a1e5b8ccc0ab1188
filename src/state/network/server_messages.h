#pragma once

#include "state/network/events.h"
#include "state/network/user_info.h"

/// What the game server says to the client. A message with a `Check` reaches its handlers only when
/// that does not throw.
namespace pellora::com::velkin::sdk::message {

struct SCInitSession {
  static constexpr EventIO kEvent{Events::INIT_SESSION};

  std::optional<std::string> accessToken;
  std::optional<UserInfo> userInfo;

  void Members(JsonMembers& json) { json("accessToken", accessToken)("userInfo", userInfo); }
  void Check() const {
    if (userInfo) userInfo->Check();
  }
};

struct SCUpdateUser {
  static constexpr EventIO kEvent{Events::UPDATE_USER};

  std::optional<UserInfo> userInfo;
  std::optional<std::string> accessToken;

  void Members(JsonMembers& json) { json("userInfo", userInfo)("accessToken", accessToken); }
  void Check() const {
    if (userInfo) userInfo->Check();
  }
};

struct SCGameSession {
  static constexpr EventIO kEvent{Events::GAME_SESSION};

  std::optional<std::string> id;

  void Members(JsonMembers& json) { json("id", id); }
};

struct SCAddItem {
  static constexpr EventIO kEvent{Events::ADD_ITEM};

  std::optional<std::vector<int>> items;  ///< Pairs of an `ItemTypes` id and an amount.

  void Members(JsonMembers& json) { json("items", items); }
};

struct SCUserProperty {
  static constexpr EventIO kEvent{Events::USER_PROPERTY};

  std::optional<std::string> userId;
  std::optional<std::vector<std::string>> keys;
  std::optional<std::vector<std::string>> values;

  void Members(JsonMembers& json) { json("userId", userId)("keys", keys)("values", values); }
};

/// A login and a logout are answered like a session: with the account that is now the player's.
struct SCSocialLogin : SCInitSession {
  static constexpr EventIO kEvent{Events::SOCIAL_LOGIN};
};

struct SCSocialLogout : SCInitSession {
  static constexpr EventIO kEvent{Events::SOCIAL_LOGOUT};
};

struct SCLeaderBoard {
  static constexpr EventIO kEvent{Events::LEADER_BOARD};

  std::optional<std::vector<UserInfo>> userInfos;  ///< The rows, best first.
  std::int64_t lastUpdateLeaderBoard = 0;
  int type = 0;  ///< The `CSLeaderBoard` type that was asked for.
  std::optional<std::string> name;
  // The server may add the player's own rows as "myRanks". A board shows only its rows, so they
  // are not read, and cannot spoil the rest of the answer.

  void Members(JsonMembers& json) {
    json("userInfos", userInfos)("lastUpdateLeaderBoard", lastUpdateLeaderBoard);
    json("type", type)("name", name);
  }
};

struct SCGiftCode {
  static constexpr EventIO kEvent{Events::GIFT_CODE};

  std::optional<std::string> giftCode;
  std::optional<std::string> msg;  ///< Shown to the player when the code failed.
  int status = 0;                  ///< 0 when the code was redeemed.
  std::optional<UserInfo> userInfo;

  void Members(JsonMembers& json) {
    json("giftCode", giftCode)("msg", msg)("status", status)("userInfo", userInfo);
  }
  void Check() const {
    if (userInfo) userInfo->Check();
  }
};

/// A weekly prize is waiting to be claimed.
struct SCWeekReward {
  static constexpr EventIO kEvent{Events::WEEK_REWARD};
  static constexpr int WEEK_GIFT_FORTUNE_PATH = 0;

  int rank = 0;
  int type = WEEK_GIFT_FORTUNE_PATH;

  void Members(JsonMembers& json) { json("rank", rank)("type", type); }
  void Check() const {
    if (rank < 1) throw JsonError("rank: the number is out of range");
  }
  bool operator==(const SCWeekReward&) const = default;
};

struct SCClaim {
  static constexpr EventIO kEvent{Events::CLAIM};
  static constexpr int SUCCESS = 0;
  static constexpr int FAIL = 1;
  static constexpr int TYPE_WEEK_SCORE = 0;

  int status = SUCCESS;
  int type = TYPE_WEEK_SCORE;

  void Members(JsonMembers& json) { json("status", status)("type", type); }
};

}  // namespace pellora::com::velkin::sdk::message
