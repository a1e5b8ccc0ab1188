/*
 * Looks an English text up in a table that is filled from JSON on construction, and hands the text
 * itself back when no entry matches, so a table that fails to parse leaves the English.
 */
#include "engine/text/localization.h"

#include <map>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr std::string_view kTablePath = "localization/en.json";

struct Table {
  // The transparent comparison lets find take a string_view without building a string first.
  std::map<std::string, std::string, std::less<>> texts;

  Table() {
    try {
      const auto read = FromJsonText<OrderedMap<std::string, std::string>>(
          Resources().ReadText(kTablePath).value_or(""));
      texts.insert(read.begin(), read.end());
    } catch (const JsonError& error) {
      log::Error("{} is missing or broken: {}", kTablePath, error.what());
    }
  }
};

}  // namespace

std::string Localize(std::string_view englishText) {
  const auto& texts = AppLocal<Table>().texts;
  const auto found = texts.find(englishText);
  return std::string(found == texts.end() ? englishText : found->second);
}

}  // namespace engine
