#pragma once

#include <string>

#include "platform/text_map.h"

namespace pellora {

/// Strings by key. By itself it keeps them in memory only; a subclass makes `Flush` keep them.
class PreferenceStore {
 public:
  /// `lastGood` is an earlier state. Entries are never deleted, so it also supplies any that
  /// `entries` has lost.
  explicit PreferenceStore(TextMap entries = {}, TextMap lastGood = {});
  virtual ~PreferenceStore() = default;

  /// Empty when there is no such entry.
  std::string GetString(const std::string& key) const;
  void SetString(const std::string& key, std::string value);

  /// Keeps an unreadable entry as "<key>.damaged-<n>". Its last good value, if there is a different
  /// one that has not been tried, takes its place.
  void SetAside(const std::string& key);

  virtual void Flush() {}

 protected:
  const TextMap& Entries() const { return entries_; }

 private:
  TextMap entries_;
  TextMap lastGood_;
};

}  // namespace pellora
