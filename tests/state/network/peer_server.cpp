/*
 * Starts a node script as a child process and exchanges lines with it over a socket pair, whose
 * far end serves as both the child's input and output. The constructor waits for a `port N` line
 * before the object can be used, and the destructor kills the process. Bytes read beyond a line
 * stay in `heard_` for the next Hear().
 */
#include "state/network/peer_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace pellora {
namespace {

constexpr int kStartMs = 60'000;

}  // namespace

PeerServer::PeerServer(const Options& options) {
  std::vector<std::string> words{"node",
                                 "tests/state/network/peer_server.mjs",
                                 std::to_string(options.port),
                                 std::to_string(options.pingMs),
                                 options.certificate,
                                 options.key};
  // posix_spawnp() wants writable pointers ended by a null. They point into `words`, which must
  // not change from here on.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("no socket pair");
  channel_ = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int failure = posix_spawnp(&process_, "node", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, read() reports the end of the stream once the child is gone.
  close(ends[1]);
  if (failure != 0) throw std::runtime_error("node cannot be started");

  const std::string greeting = Hear(kStartMs).value_or("");
  if (!greeting.starts_with("port ")) {
    // No destructor runs after a constructor throws, so the child must be ended here.
    End();
    throw std::runtime_error("the server did not come up");
  }
  port_ = std::stoi(greeting.substr(greeting.find(' ')));
}

PeerServer::~PeerServer() { End(); }

void PeerServer::End() const {
  // SIGKILL also ends a process that Freeze() has stopped; waitpid() then keeps it from staying a
  // zombie.
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  close(channel_);
}

void PeerServer::Tell(const std::string& line) const {
  const std::string whole = line + '\n';
  // MSG_NOSIGNAL makes a dead server an error here instead of a SIGPIPE that would end the test
  // program.
  if (send(channel_, whole.data(), whole.size(), MSG_NOSIGNAL) != std::ssize(whole)) {
    throw std::runtime_error("the server is gone");
  }
}

std::optional<std::string> PeerServer::Hear(int milliseconds) {
  while (heard_.find('\n') == std::string::npos) {
    pollfd waiting{.fd = channel_, .events = POLLIN};
    char bytes[4096];
    const ssize_t count =
        poll(&waiting, 1, milliseconds) > 0 ? read(channel_, bytes, sizeof bytes) : 0;
    if (count <= 0) return std::nullopt;
    heard_.append(bytes, static_cast<std::size_t>(count));
  }
  const std::string line = heard_.substr(0, heard_.find('\n'));
  heard_.erase(0, line.size() + 1);
  return line;
}

void PeerServer::Freeze() const { kill(process_, SIGSTOP); }

void PeerServer::Thaw() const { kill(process_, SIGCONT); }

}  // namespace pellora
