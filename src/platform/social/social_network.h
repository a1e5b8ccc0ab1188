#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/engine_names.h"

namespace pellora {

struct SocialAccessToken {
  std::string token;  ///< A secret: never log it.
  std::string userId;
};

/// How a request to the social network ended.
struct SocialResult {
  bool cancelled = false;
  std::string error;      ///< Empty when there was none.
  std::string id;         ///< Of the post or the invitation, where the network gives one.
  std::string rawResult;  ///< The JSON answer to a graph request.
};

struct SharedLink {
  std::string address;
  std::string title;
  std::string description;
};

/// An app request: the network shows it to the friends whom the player picks.
struct Invitation {
  std::string message;
  std::string data;  ///< Travels with the request, for the game to read; never shown.
  std::string title;
};

/// The player's social network. Answers come on the main thread in a later frame, and are dropped
/// when their `owner` is gone.
class SocialNetwork {
 public:
  using Callback = std::function<void(const SocialResult&)>;

  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init() = 0;
  virtual void ActivateApp() = 0;

  /// Nothing while logged out.
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

  virtual void LogIn(const std::vector<std::string>& readPermissions, const Tracked& owner,
                     Callback done) = 0;
  virtual void LogOut() = 0;

  /// What the addresses of the graph begin with; a user id may follow it.
  virtual std::string GraphAddress() const = 0;

  /// Reads `query` from the graph, such as "/me?fields=name".
  virtual void Get(const std::string& query, const Tracked& owner, Callback done) = 0;

  virtual void ShareLink(const SharedLink& link, const Tracked& owner, Callback done) = 0;

  /// Invites friends to the game.
  virtual void AppRequest(const Invitation& invitation, const Tracked& owner, Callback done) = 0;
};

}  // namespace pellora
