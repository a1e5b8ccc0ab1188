/*
 * Keeps the accounts in memory and mirrors them to one file as JSON. They are loaded on
 * construction, looked up by scanning the list, changed in place through the pointers handed out,
 * and written back only when Save is called. Tokens are compared by digest, so the token itself
 * never enters an account.
 */
#include "local_server/account_store.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <algorithm>

namespace pellora::local_server {
namespace {

std::string Digest(const std::string& token) {
  unsigned char bytes[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), bytes);
  std::string digest;
  // Two hex digits for each byte, with a leading zero where needed, make 64 characters for any
  // token.
  for (const unsigned char byte : bytes) digest += fmt::format("{:02x}", byte);
  return digest;
}

}  // namespace

AccountStore::AccountStore(const std::string& path) : file_(path) {
  file_.Load([this](const std::string& content) {
    const auto stored = FromJsonText<std::vector<Account>>(content);
    accounts_.assign(stored.begin(), stored.end());
  });
}

Account* AccountStore::Find(const std::function<bool(const Account&)>& matches) {
  const auto found = std::find_if(accounts_.begin(), accounts_.end(), matches);
  return found == accounts_.end() ? nullptr : &*found;
}

Account* AccountStore::WithToken(const std::string& token) {
  const std::string digest = Digest(token);
  return Find([&](const Account& account) { return account.tokenDigest == digest; });
}

Account* AccountStore::OfInstallation(const std::string& advertId) {
  // Accounts that have lost their installation hold an empty id, so an empty search would find one
  // of those.
  if (advertId.empty()) return nullptr;
  return Find([&](const Account& account) { return account.advertId == advertId; });
}

Account* AccountStore::LinkedTo(const std::string& socialId, int socialType) {
  return Find([&](const Account& account) {
    // An account without a social id equals no string here, not even an empty one.
    return account.identity.socialId == socialId && account.identity.socialType == socialType;
  });
}

void AccountStore::Assign(Account& account, const std::string& token, const std::string& advertId) {
  // Old holders are cleared before the new values are set, which leaves one account at most for an
  // installation or a token. The order matters when `account` is itself the old holder: clearing
  // last would wipe what was just assigned.
  if (Account* previous = OfInstallation(advertId)) previous->advertId.clear();
  if (Account* previous = WithToken(token)) previous->tokenDigest.clear();
  account.advertId = advertId;
  account.tokenDigest = Digest(token);
}

void AccountStore::Save() {
  std::string content = ToJsonText(std::vector<Account>(accounts_.begin(), accounts_.end()));
  // The text is remembered only once it has been written, so after a failed write the next Save
  // tries again. Loading does not set `saved_`, so the first Save writes in any case.
  if (content != saved_ && file_.Save(content)) saved_ = std::move(content);
}

}  // namespace pellora::local_server
