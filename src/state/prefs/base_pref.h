#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "platform/engine_names.h"

namespace pellora::Velkin::Core::Pref {

/// One enciphered JSON document of the `PreferenceStore`.
struct Pref {
  std::string_view Name;

  /// The key that it is stored under.
  std::string prefName() const;

  /// Hands the stored document to `read`; false on a first run. An entry that cannot be deciphered,
  /// or for which `read` throws `JsonError`, is kept aside and gives way to its last good copy.
  bool Load(const std::function<void(const std::string& document)>& read) const;

  /// Once this returns, the end of the process loses nothing. A failure is logged.
  void Store(const std::string& document) const;
};

/// State that survives a restart. `T` names its entry as `kPref` and lists its `Members`. Changes
/// stay in memory until someone calls `Save`.
template <class T>
class BasePref {
 public:
  virtual ~BasePref() = default;

  /// Loaded on first use. The reference holds for as long as the application runs.
  static T& Instance();

  /// Does nothing before the first use.
  static void Save();

 protected:
  /// Sets the values of a first run. Never called for an entry that exists.
  virtual void Init() {}

  /// Runs once the document is stored. What it changes belongs to the next save.
  virtual void OnSaved() {}
};

template <class T>
T& BasePref<T>::Instance() {
  if (T* loaded = FindService<T>()) return *loaded;
  T stored;
  const bool exists =
      T::kPref.Load([&](const std::string& text) { stored = FromJsonText<T>(text); });
  T& instance = Context::Current().Provide<T>(std::move(stored));
  if (!exists) static_cast<BasePref&>(instance).Init();
  return instance;
}

template <class T>
void BasePref<T>::Save() {
  T* const instance = FindService<T>();
  if (!instance) return;
  T::kPref.Store(ToJsonText(*instance));
  static_cast<BasePref*>(instance)->OnSaved();
}

}  // namespace pellora::Velkin::Core::Pref

namespace pellora {
using Velkin::Core::Pref::BasePref;
using Velkin::Core::Pref::Pref;
}  // namespace pellora
