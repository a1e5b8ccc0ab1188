#pragma once

#include "engine/core/json.h"
#include "platform/desktop/marker_file.h"
#include "platform/desktop/overlay.h"
#include "platform/social/social_network.h"

namespace pellora {

/// A social network of one: the profile in the resource "social/profile.json". Logging in, sharing
/// and inviting each ask on a sheet of the application's `Overlay`, and send nothing anywhere. The
/// login is remembered in `folder`; its token is made anew in each run and never stored.
class LocalSocialNetwork final : public SocialNetwork {
 public:
  explicit LocalSocialNetwork(const std::string& folder);

  bool IsInitialized() const override { return initialized_; }
  void Init() override { initialized_ = true; }
  void ActivateApp() override {}

  std::optional<SocialAccessToken> CurrentAccessToken() const override;
  void LogIn(const std::vector<std::string>& readPermissions, const Tracked& owner,
             Callback done) override;
  void LogOut() override { loggedIn_.Set(false); }

  std::string GraphAddress() const override;
  void Get(const std::string& query, const Tracked& owner, Callback done) override;
  void ShareLink(const SharedLink& link, const Tracked& owner, Callback done) override;
  void AppRequest(const Invitation& invitation, const Tracked& owner, Callback done) override;

 private:
  struct Person {
    std::string id;
    std::string name;

    void Members(JsonMembers& json) { json("id", id)("name", name); }
  };

  struct Profile : Person {
    std::vector<Person> friends;

    void Members(JsonMembers& json) { json("id", id)("name", name)("friends", friends); }
  };

  Profile profile_;
  MarkerFile loggedIn_;
  std::string token_;
  bool initialized_ = false;
};

}  // namespace pellora
