/*
 * Turns JSON text into one flat map, filled member by member as the parsed document is walked.
 */
#include "platform/text_map.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace pellora {

TextMap ParseTextMap(std::string_view text) {
  TextMap map;
  json::Parse(text, [&](const Json& document) {
    json::ForEachMember(document, [&](const std::string& key, const Json& value) {
      // `dump` would keep a string's quotes and escapes; the number 5 becomes "5".
      map[key] = value.is_string() ? value.get<std::string>() : value.dump();
    });
  });
  return map;
}

}  // namespace pellora
