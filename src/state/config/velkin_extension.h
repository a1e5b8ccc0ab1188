#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "platform/text_map.h"

/// Typed access to the values of remote configuration. Each gives `defaultValue` for a key that has
/// no value, and throws `JsonError` for a value of another type.
namespace pellora::VelkinExtension {

inline std::optional<std::string> GetString(const TextMap& config, const std::string& key,
                                            std::optional<std::string> defaultValue) {
  const std::string* text = config.Find(key);
  return text ? *text : defaultValue;
}

template <class T>
T GetObject(const TextMap& config, const std::string& key, T defaultValue) {
  const std::optional<std::string> text = GetString(config, key, std::nullopt);
  return text ? FromJsonText<T>(*text) : defaultValue;
}

inline constexpr auto GetInt = GetObject<int>;
inline constexpr auto GetBool = GetObject<bool>;
inline constexpr auto GetFloat = GetObject<float>;

}  // namespace pellora::VelkinExtension
