/*
 * Runs the built programs through a shell and checks their exit status and output. The scripts
 * work in a temporary home folder with the display and data variables unset, so the tester's own
 * saves and screen take no part. The cases cover refused launches, help and version, the default
 * data folder and replay from a seed.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/resources.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Runs the built programs, in a home folder of their own and with no display.
class ProgramTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string out;
    std::string err;
  };

  Outcome Shell(const std::string& script) {
    // The parentheses make the redirections cover the whole script. With input from /dev/null, a
    // driver that is not fed by a pipe meets the end of its commands at once.
    const std::string command = "cd '" + home.Path() + "' && export HOME=$PWD PATH='" +
                                engine::ResourceFolder().Root() + "/..':$PATH && " +
                                "unset XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && (" +
                                script + ") </dev/null >out 2>err";
    const int status = std::system(command.c_str());
    // `std::system` gives a wait status, in which Linux stores an exit code of 2 as 512, so the
    // code is unpacked first.
    return {WEXITSTATUS(status), home.Read("out"), home.Read("err")};
  }

  support::TempFolder home;
};

TEST_F(ProgramTest, WhatStopsALaunchIsToldInOneLine) {
  // `file` is not a folder, so nothing can be created inside it, and a lone brace is not complete
  // JSON.
  home.Write("file", "");
  home.Write("broken/settings.json", "{");
  const std::pair<const char*, const char*> cases[] = {
      {"pellora", "no display"},
      {"pellora --fast", "--fast"},
      {"pellora --seed 1", "--seed"},
      {"pellora --size", "--size"},
      {"pellora --size 720x", "--size must be WxH"},
      {"pellora --size 0x100", "--size must be WxH"},
      {"pellora --server http://example.com", "--server must be ws://"},
      {"pellora --server ws://example.com:99999", "--server must be ws://"},
      {"pellora --scene Nowhere", "--scene must be one of"},
      {"pellora --data-dir file/inside", "file/inside"},
      {"pellora-drive --data-dir broken", "settings.json"},
      {"pellora-drive --seed -1", "--seed must be"},
      {"pellora-drive --now 2027-02-30T12:00:00Z", "--now must be"},
      {"HOME= pellora-drive", "--data-dir"},
  };
  for (const auto& [script, reason] : cases) {
    SCOPED_TRACE(script);
    const Outcome outcome = Shell(script);
    // A shell that cannot find the program returns 127, which must not pass for a refusal.
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
    EXPECT_THAT(outcome.err, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplayAndStoreNothing) {
  EXPECT_THAT(Shell("pellora --version").out, StartsWith("pellora 1."));
  // The scripts are joined by `&&`, so a status of 0 also says that no `.local` folder appeared.
  const Outcome help = Shell("pellora --help && test ! -e .local");
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("--data-dir"));
}

TEST_F(ProgramTest, TheDriverReachesHomeAndUsesTheDesktopsDataFolder) {
  // The second launch gets no commands and only has to create its folder where XDG_DATA_HOME
  // points.
  const Outcome outcome = Shell(
      "printf 'until Home\\nwait 1' | pellora-drive && test -d .local/share/pellora && "
      "XDG_DATA_HOME=$PWD/data pellora-drive && test -d data/pellora");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The two lines answer the piped commands, the last of which has no newline at its end.
  EXPECT_EQ(outcome.out, "{\"ok\":true}\n{\"ok\":true}\n");
}

TEST_F(ProgramTest, ASeedAndATimeReplayARunToTheByte) {
  const auto play = [this](const std::string& folder) {
    return Shell(
               "printf 'wait 5\\nobjects\\nplayer\\n' | pellora-drive --seed 3 --now "
               "2027-03-10T12:00:00Z --data-dir " +
               folder)
        .out;
  };
  const std::string first = play("first");
  // Rules out two runs that are equal only because both failed.
  EXPECT_THAT(first, HasSubstr("\"player\":{"));
  // Each run has a folder of its own, so the second cannot start from what the first one saved.
  EXPECT_EQ(play("second"), first);
}

}  // namespace
