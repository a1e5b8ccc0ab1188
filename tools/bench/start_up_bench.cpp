#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/driver/driver.h"
#include "bench/stopwatch.h"
#include "engine/scene/stage.h"
#include "foundation/widgets/cloud.h"
#include "platform/ads/house_ads.h"
#include "state/network/connection_manager.h"

namespace pellora {
namespace {

/// A port on loopback that takes connections and never says a word.
class SilentServer {
 public:
  SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(socket_, 16) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("no port on loopback");
    }
    port_ = ntohs(address.sin_port);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer() { close(socket_); }

  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_;
  int port_ = 0;
};

/// Long enough for a few attempts to reach the server.
constexpr double kSecondsOnTheBoard = 8;

bool ArrivedHome() {
  return Stage::Current().Scene().name == "Home" && !Cloud::Instance->IsShowing();
}

struct Launch {
  double homeMs = 0;     ///< From launching to the home page.
  double playMs = 0;     ///< From tapping play to the board, and a few seconds on it.
  double slowestMs = 0;  ///< The longest frame of both.
};

/// A new player's first launch, up to the first board, with the consent already given.
Launch LaunchAndPlay(const std::string& server, int run) {
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("pellora-start-up-bench-" + std::to_string(getpid()) + "-" + std::to_string(run));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / HouseAds::kConsentFile).put('\n');
  Launch launch;
  {
    std::chrono::steady_clock::time_point frameStart;
    const auto timeFrame = [&] {
      const auto now = std::chrono::steady_clock::now();
      launch.slowestMs = std::max(
          launch.slowestMs, std::chrono::duration<double, std::milli>(now - frameStart).count());
    };
    const Tracked watcher;
    std::optional<Driver> driver;
    launch.homeMs = bench::MillisecondsOf([&] {
      driver.emplace(Options{.dataDir = folder, .server = server, .seed = 1});
      driver->FrameBegins.Subscribe(watcher,
                                    [&] { frameStart = std::chrono::steady_clock::now(); });
      driver->FrameEnded.Subscribe(watcher, timeFrame);
      if (!driver->RunUntil(ArrivedHome)) throw std::runtime_error("the home page did not open");
    });
    launch.playMs = bench::MillisecondsOf([&] {
      driver->Tap("HomePage/BtnPlay");
      driver->Until("LevelGui/btnShuffle");
      driver->Wait(kSecondsOnTheBoard);
    });
    if (server.empty() == !ConnectionManager::Instance->IsConnected()) {
      throw std::runtime_error("the server was not the one intended");
    }
  }
  std::filesystem::remove_all(folder);
  return launch;
}

/// A server that refuses the connection or never answers must not slow the start or the play, next
/// to the built-in one. The three take turns, so that a busy machine slows all alike.
void StartUpWithTheServerOutOfReach(benchmark::State& state) {
  const SilentServer silent;
  const std::string servers[] = {"", "ws://127.0.0.1:1", silent.Url()};
  Launch total[std::size(servers)];
  int run = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < std::size(servers); ++i) {
      const Launch launch = LaunchAndPlay(servers[i], run++);
      total[i].homeMs += launch.homeMs;
      total[i].playMs += launch.playMs;
      total[i].slowestMs = std::max(total[i].slowestMs, launch.slowestMs);
    }
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["built_in_home_ms"] = total[0].homeMs / iterations;
  state.counters["built_in_play_ms"] = total[0].playMs / iterations;
  state.counters["built_in_slowest_frame_ms"] = total[0].slowestMs;
  const char* const names[] = {nullptr, "refused", "silent"};
  for (std::size_t i = 1; i < std::size(servers); ++i) {
    const std::string name = names[i];
    state.counters[name + "_home_times_built_in"] = total[i].homeMs / total[0].homeMs;
    state.counters[name + "_play_times_built_in"] = total[i].playMs / total[0].playMs;
    state.counters[name + "_slowest_frame_ms"] = total[i].slowestMs;
  }
}
BENCHMARK(StartUpWithTheServerOutOfReach)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(8);

}  // namespace
}  // namespace pellora
