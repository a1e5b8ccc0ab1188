#pragma once

#include <list>

#include "local_server/account.h"
#include "platform/files/durable_file.h"

namespace pellora::local_server {

/// Every account, kept in one file. A reference to an account holds for as long as the store.
class AccountStore {
 public:
  explicit AccountStore(const std::string& path);

  Account& Add() { return accounts_.emplace_back(); }

  // Each gives null when there is no such account.
  Account* WithToken(const std::string& token);
  Account* OfInstallation(const std::string& advertId);
  Account* LinkedTo(const std::string& socialId, int socialType);

  /// Makes `account` the one that `token` opens and that the installation plays.
  void Assign(Account& account, const std::string& token, const std::string& advertId);

  /// Writes the file if anything has changed.
  void Save();

 private:
  Account* Find(const std::function<bool(const Account&)>& matches);

  DurableFile file_;
  std::list<Account> accounts_;
  std::string saved_;
};

}  // namespace pellora::local_server
