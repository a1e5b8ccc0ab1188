/*
 * Ties each message type to the name of the socket event it travels under. A message wraps one of
 * the `Events` names in an `EventIO` called `kEvent`, and templates such as
 * `ConnectionManager::Send` and `Register` read the name from the type, so callers need not spell
 * it out.
 */
#pragma once

#include <concepts>
#include <string_view>

namespace pellora::com::velkin::sdk::message {

/// The names of the socket events.
struct Events {
  static constexpr std::string_view INIT_SESSION = "init_session";
  static constexpr std::string_view LOG = "log";
  static constexpr std::string_view UPDATE_USER = "update_user";
  static constexpr std::string_view GAME_SESSION = "game_session";
  static constexpr std::string_view USER_PROPERTY = "user_property";
  static constexpr std::string_view UPDATE_RESOURCE = "update_resource";
  static constexpr std::string_view ADD_ITEM = "add_item";
  static constexpr std::string_view SOCIAL_LOGIN = "social_login";
  static constexpr std::string_view SOCIAL_LOGOUT = "social_logout";
  static constexpr std::string_view LEADER_BOARD = "leader_board";
  static constexpr std::string_view GIFT_CODE = "gift_code";
  static constexpr std::string_view WEEK_SCORE = "week_score";
  static constexpr std::string_view WEEK_REWARD = "week_reward";
  static constexpr std::string_view CLAIM = "claim";
};

/// The event under which a message travels. Each message type holds one as `kEvent`.
struct EventIO {
  // A view owns no text, so it must refer to something that lasts, as the literals in `Events` do.
  std::string_view Name;
};

// A type without `kEvent` simply fails the concept. The `const` matches what `static constexpr
// EventIO` declares.
template <class T>
concept SocketMessage = std::same_as<decltype(T::kEvent), const EventIO>;

}  // namespace pellora::com::velkin::sdk::message
