#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

/// A list answer of the social graph.
struct FBGraphEntity {
  std::vector<OrderedMap<std::string, std::string>> data;
  OrderedMap<std::string, int> summary;

  void Members(JsonMembers& json) { json("data", data)("summary", summary); }
};

/// What the game knows of the player's account in the social network: the part of the app
/// controller that the settings and the friends' leaderboard use.
class SocialProfile : public Component {
 public:
  /// Pictures by social user id.
  OrderedMap<std::string, Sprite> fbAvatar;

  /// Empty until known.
  std::string displayName;

  /// Social ids, in the order received.
  std::vector<std::string> friends;

  /// Starts the vendor's sign-in, where the platform has one.
  void SignInWithApple();

  /// Loads the profile and the friends if the player is logged in.
  void CheckFBLoginStatus();

  /// Loads the picture and then the name, which it passes on to the server, and ends when both
  /// have been answered. Another component may await it in a routine of its own. `answered` runs
  /// when the name request succeeds while the player is still logged in, even with no name in it.
  Routine LoadProfileInfo(Action answered = {});

  /// Adds the friends' ids to `friends`, then calls `done`, even after a failure.
  void RequestListFriend(Action done = {});

  /// Empty while logged out or not loaded.
  Sprite GetSocialAvatar() const;

 private:
  void TakeName(const std::string& name);
};

}  // namespace pellora
