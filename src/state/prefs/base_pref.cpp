/*
 * Keeps one enciphered document in the preference store, under its enciphered name. The cipher
 * must therefore give a name the same text each time, or the entry would not be found again.
 */
#include "state/prefs/base_pref.h"

#include "engine/core/log.h"
#include "platform/preferences/preference_store.h"
#include "state/prefs/encrypt_utils.h"

namespace pellora::Velkin::Core::Pref {

std::string Pref::prefName() const { return EncryptUtils::Encrypt(Name); }

bool Pref::Load(const std::function<void(const std::string& document)>& read) const {
  auto& store = Service<PreferenceStore>();
  const std::string key = prefName();
  const auto setAside = [&](const std::exception& error) {
    log::Warning("The saved entry {} cannot be read and is kept aside: {}", Name, error.what());
    store.SetAside(key);
  };

  // Ends once the store has nothing more under the key. Each failed turn must set its entry aside,
  // or the same text would come back for ever.
  for (std::string entry; !EncryptUtils::IsNullOrEmpty(entry = store.GetString(key));) {
    try {
      read(EncryptUtils::Decrypt(entry));
      return true;
    } catch (const CipherError& error) {
      setAside(error);
    } catch (const JsonError& error) {
      setAside(error);
    }
  }
  return false;
}

void Pref::Store(const std::string& document) const {
  auto& store = Service<PreferenceStore>();
  store.SetString(prefName(), EncryptUtils::Encrypt(document));
  store.Flush();
}

}  // namespace pellora::Velkin::Core::Pref
