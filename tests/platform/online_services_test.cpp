/*
 * Checks how server addresses are parsed, how a capped log of JSON lines drops old entries, and
 * how a device id is kept on disk.
 */
#include <gmock/gmock.h>

#include "engine/core/context.h"
#include "platform/analytics/file_analytics.h"
#include "platform/socket/server_address.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace pellora {
namespace {

TEST(ServerAddress, TakesTheDefaultPortAndRefusesAllButAHostAndAPort) {
  EXPECT_EQ(ServerAddress::Parse("ws://game.example").ToString(), "ws://game.example:6669");
  EXPECT_EQ(ServerAddress::Parse("wss://[::1]:443/").ToString(), "wss://[::1]:443");
  // Ports 0 and 65536 lie just outside the valid range; a lone closing slash passes above, but a
  // path does not.
  for (const char* bad : {"http://a", "ws://", "ws://:1", "ws://a:", "ws://a:0", "ws://a:65536",
                          "ws://a:1x", "ws://a/path", "ws://me@a", "ws://a\r\nX: y", "ws://[::1"}) {
    EXPECT_THROW(ServerAddress::Parse(bad), std::runtime_error) << bad;
  }
}

TEST(JsonLinesFile, StaysWithinItsSizeAndKeepsTheNewestLines) {
  const Context context;
  const support::TempFolder folder;
  const JsonLinesFile file(folder.PathOf("log"), 200);
  for (int n = 0; n < 100; ++n) {
    file.Append([n](Json& entry) { json::Write(json::AddMember(entry, "n"), n); });
  }
  // The older file is read first, so the lines stand in order of age and the last must be 99; two
  // files of 200 bytes make the bound of 400.
  const std::string both = folder.Read("log.1") + folder.Read("log");
  EXPECT_LE(both.size(), 400u);
  EXPECT_THAT(both, testing::HasSubstr(R"("n":94})"));
  EXPECT_THAT(both, testing::EndsWith("\"n\":99}\n"));
}

TEST(FileAttribution, KeepsOneIdForEachInstallationAndCopesWithoutItsFolder) {
  const Context context;
  log::Reset();
  const support::TempFolder folder;
  const std::string id = FileAttribution(folder.Path()).DeviceId();
  EXPECT_EQ(FileAttribution(folder.Path()).DeviceId(), id);

  FileAttribution homeless(folder.PathOf("missing"));
  homeless.TrackEvent({});
  homeless.TrackEvent({});
  EXPECT_NE(homeless.DeviceId(), id);
  // Two events cannot be written, yet the failure is logged once.
  EXPECT_EQ(support::TimesLogged("Cannot write"), 1);
}

}  // namespace
}  // namespace pellora
