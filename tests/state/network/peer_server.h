#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace pellora {

/// Runs peer_server.mjs, which says what can be told to it and heard from it.
class PeerServer {
 public:
  struct Options {
    int port = 0;  ///< Any free one.
    int pingMs = 25'000;
    std::string certificate;
    std::string key;
  };

  /// Returns once the server listens. Throws when it does not.
  explicit PeerServer(const Options& options);
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;
  ~PeerServer();

  int Port() const { return port_; }
  void Tell(const std::string& line) const;

  /// The next line, if it comes within the time.
  std::optional<std::string> Hear(int milliseconds);

  /// Stops the process where it is, with its connections still open.
  void Freeze() const;
  void Thaw() const;

 private:
  void End() const;

  pid_t process_ = 0;
  int channel_ = -1;
  int port_ = 0;
  std::string heard_;
};

}  // namespace pellora
