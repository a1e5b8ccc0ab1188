/*
 * Tests that DesktopWeb gives a link to the opener program as it stands. StandIn places a script
 * named xdg-open first on the search path, the script records its arguments, and AwaitFile waits
 * for its marker file, so the test does not depend on when the script ends.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/context.h"
#include "platform/web/desktop_web.h"
#include "support/temp_folder.h"

namespace pellora {
namespace {

/// Puts a program of this name first on the search path, for as long as it lives.
class StandIn {
 public:
  StandIn(const support::TempFolder& folder, const std::string& name, const std::string& script)
      : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    folder.Write(name, script);
    // Without the execute bit the search would pass over the script.
    chmod(folder.PathOf(name).c_str(), 0755);
    setenv("PATH", (folder.Path() + ":" + oldPath_).c_str(), 1);
  }
  // A copy would put the old path back while the original still needs its own.
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
  ~StandIn() { setenv("PATH", oldPath_.c_str(), 1); }

 private:
  std::string oldPath_;
};

/// The file, once it has been written whole; empty after a few seconds without it.
std::string AwaitFile(const support::TempFolder& folder, const std::string& name) {
  for (int tries = 0; tries < 500; ++tries) {
    // The marker is written last, so the file is whole once it appears; 500 tries of 10 ms make
    // about five seconds.
    const std::string done = folder.Read(name + ".done");
    if (!done.empty()) return folder.Read(name);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

TEST(DesktopWeb, HandsALinkToTheDesktopAsOneArgumentThatNoShellReads) {
  const Context context;
  const support::TempFolder folder;
  const StandIn opener(folder, "xdg-open",
                       "#!/bin/sh\n"
                       "out=\"$(dirname \"$0\")/args\"\n"
                       "echo \"$#\" > \"$out\"\n"
                       "for arg in \"$@\"; do printf '%s\\n' \"$arg\" >> \"$out\"; done\n"
                       "echo done > \"$out.done\"\n");
  const std::string touched = folder.PathOf("touched");
  const std::string address = "mailto:help@example.com?subject=Hi there;touch " + touched +
                              " $(touch " + touched + ") `touch " + touched + "` | cat & 'x\"";

  DesktopWeb(/*opensLinks=*/true).OpenUrl(address);

  EXPECT_EQ(AwaitFile(folder, "args"), "1\n" + address + "\n");
  EXPECT_EQ(folder.Read("touched"), "");
  struct stat info {};
  // Read gives an empty text for a missing file and for an empty one, and touch makes an empty
  // one, so stat has to tell them apart.
  EXPECT_NE(stat(touched.c_str(), &info), 0) << "a shell ran a part of the address";
}

}  // namespace
}  // namespace pellora
