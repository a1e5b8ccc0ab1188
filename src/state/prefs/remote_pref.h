#pragma once

#include <optional>
#include <string>

#include "state/network/user_info.h"
#include "state/prefs/base_pref.h"

namespace pellora {

/// What the game remembers of its dealings with the server.
class RemotePref : public BasePref<RemotePref> {
 public:
  static constexpr Pref kPref{"remote_pref"};

  /// The account as the server last described it.
  std::optional<pellora::UserInfo> UserInfo;
  std::optional<std::string> AccessToken;
  int LaunchCount = 0;

  /// The player's id in the social network, while logged in.
  std::optional<std::string> FacebookId;

  void Members(JsonMembers& json) {
    json("UserInfo", UserInfo)("AccessToken", AccessToken);
    json("LaunchCount", LaunchCount)("FacebookId", FacebookId);
  }
};

}  // namespace pellora
