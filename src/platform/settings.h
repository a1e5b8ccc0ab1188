#pragma once

#include <string>

#include "platform/engine_names.h"

namespace engine {
class JsonMembers;
}

namespace pellora {

enum class Environment { Product, Sandbox };

/// What belongs to an installation rather than to a player. The defaults are `settings.json` among
/// the assets.
struct Settings {
  /// Enciphers the saved state. Under another key, what was saved before is not found.
  std::string cipherKey;

  /// Which of the two endpoints is used. A file gives it by name.
  Environment environment = Environment::Product;

  /// Game servers, as `wss://host[:port]` or `ws://host[:port]`. Empty means the built-in one.
  std::string productionEndpoint;
  std::string sandboxEndpoint;

  std::string supportEmail;
  std::string privacyPolicyUrl;
  std::string shareUrl;
  std::string supportGroupUrl;

  // Ad unit ids.
  std::string bannerId;
  std::string interstitialId;
  std::string rewardId;
  std::string rewardInterId;

  /// The defaults, overridden key by key by `settings.json` in `dataDir` if there is one. Throws
  /// `std::runtime_error` with a line for the user when a file cannot be used: carrying on with the
  /// default key or server would look like lost progress.
  static Settings Load(const std::string& dataDir);

  const std::string& Endpoint() const {
    return environment == Environment::Sandbox ? sandboxEndpoint : productionEndpoint;
  }

  void Members(JsonMembers& json);
};

/// The application's `Settings`; the defaults when none were provided.
const Settings& InstallationSettings();

}  // namespace pellora
