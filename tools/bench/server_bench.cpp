/*
 * Times the built-in server's answer to two requests, a save and a world ranking, by handing it
 * encoded frames directly, with no socket between. Answer sets up the server in a temporary folder
 * and cleans up after it; the benchmarks only supply the frame to send.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/context.h"
#include "local_server/local_server.h"
#include "platform/socket/socket_io_packet.h"
#include "state/network/client_messages.h"

namespace pellora {
namespace {

template <class Message>
std::string FrameOf(const Message& message) {
  return socket_io::EncodeEvent(Message::kEvent.Name,
                                [&](Json& argument) { json::Write(argument, message); });
}

/// The built-in server runs on the main thread, so each answer is part of a frame.
template <class MakeFrame>
void Answer(benchmark::State& state, const MakeFrame& makeFrame) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("pellora-bench-" + std::to_string(getpid()));
  {
    // This block ends the server, and then its context, before the folder is removed.
    const Context context;
    local_server::LocalServer server(folder, "", [](std::string) {});
    server.Accept();
    // Untimed, so that the measured requests reach a server that already has an account update.
    server.Receive({FrameOf(CSUpdateUser())});
    // Encoding the frame is part of the measured time.
    for (auto _ : state) server.Receive({makeFrame()});
  }
  std::filesystem::remove_all(folder);
}

void BuiltInServerStoresASave(benchmark::State& state) {
  CSUpdateUser account{.dictDecor = DecorMaps()};
  for (int building = 0; building < 6; ++building) {
    auto& items = (*account.dictDecor)[std::to_string(building)];
    for (int item = 0; item < 18; ++item) items["item_" + std::to_string(item)] = 2;
  }
  Answer(state, [&account] {
    // A new number each time, so that no save repeats the one before.
    ++account.sequence;
    return FrameOf(account);
  });
}
BENCHMARK(BuiltInServerStoresASave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BuiltInServerRanksTheWorld(benchmark::State& state) {
  Answer(state, [] { return FrameOf(CSLeaderBoard()); });
}
BENCHMARK(BuiltInServerRanksTheWorld)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace pellora
