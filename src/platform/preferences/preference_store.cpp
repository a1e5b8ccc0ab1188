/*
 * Holds the current entries beside an earlier state, which fills gaps at construction and later
 * offers one replacement for each damaged value.
 */
#include "platform/preferences/preference_store.h"

#include <fmt/core.h>

namespace pellora {

PreferenceStore::PreferenceStore(TextMap entries, TextMap lastGood)
    : entries_(std::move(entries)), lastGood_(std::move(lastGood)) {
  for (const auto& [key, value] : lastGood_) {
    if (!entries_.contains(key)) entries_[key] = value;
  }
}

std::string PreferenceStore::GetString(const std::string& key) const {
  const std::string* value = entries_.Find(key);
  return value ? *value : "";
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
  entries_[key] = std::move(value);
}

void PreferenceStore::SetAside(const std::string& key) {
  const std::string damaged = GetString(key);
  std::string name;
  int number = 0;
  do {
    name = fmt::format("{}.damaged-{}", key, ++number);
  } while (entries_.contains(name));
  entries_[name] = damaged;

  const std::string* earlier = lastGood_.Find(key);
  // If "x" is damaged and the earlier value is "y", "y" takes over. An equal or absent earlier
  // value gives an empty entry.
  entries_[key] = earlier && *earlier != damaged ? *earlier : "";
  // Once used, it is gone, so a second call for this key cannot restore it again.
  lastGood_.erase(key);
}

}  // namespace pellora
