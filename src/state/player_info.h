#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/network/user_info.h"

namespace pellora {

/// A player as a match shows them.
struct PlayerInfo {
  PlayerInfo() = default;
  PlayerInfo(std::string name, std::string country)
      : name(std::move(name)), country(std::move(country)) {}
  explicit PlayerInfo(const UserInfo& user)
      : name(user.name.value_or("")), country(user.country.value_or("")) {}

  /// A bot. A name comes with the same country in every run and on every device.
  static PlayerInfo Random();

  /// The countries that bots come from.
  static std::span<const std::string_view> flags();

  std::string name;

  /// Two lower-case letters, or "unknown".
  std::string country;
};

}  // namespace pellora
