#pragma once

#include <cstddef>
#include <deque>

#include "state/network/client_messages.h"

namespace pellora::Network::Extension {

/// The latest accounts that went to the server, by which a record that brings news is told from one
/// that only repeats a save of this device.
class SentAccounts {
 public:
  void Add(const CSUpdateUser& account);
  void Clear() { fingerprints_.clear(); }

  /// Goes by the progress alone: not by the name, the lives or the sequence number.
  bool Contains(const UserInfo& record) const;

 private:
  std::deque<std::size_t> fingerprints_;
};

}  // namespace pellora::Network::Extension
