/*
 * Tests saving, loading, the data folder, settings and notifications on real files in a temporary
 * folder. FailingFiles makes a chosen system call fail, so that a DurableFile can be stopped at a
 * given step, and Load then reads as a new launch would. The log is emptied before each test
 * because several count its messages.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/context.h"
#include "platform/files/data_folder.h"
#include "platform/files/durable_file.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/settings.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Fails the n-th system call that it is asked about, counting from 1; with `fromThenOn`, the later
/// ones too.
class FailingFiles : public FileSystem {
 public:
  explicit FailingFiles(int failing, bool fromThenOn = false)
      : failing_(failing), fromThenOn_(fromThenOn) {}

  bool HasFailed() const { return calls_ >= failing_; }

 private:
  int Fault(Operation, const std::string&) override {
    ++calls_;
    // With failing at 3, calls 1 and 2 return 0 and go ahead, call 3 gets ENOSPC and call 4 goes
    // ahead again, unless the failure lasts.
    return calls_ == failing_ || (fromThenOn_ && HasFailed()) ? ENOSPC : 0;
  }

  std::atomic<int> calls_ = 0;
  int failing_;
  bool fromThenOn_;
};

class Storage : public testing::Test {
 protected:
  Storage() { log::Reset(); }

  /// What a new launch finds. Only content in brackets is whole.
  std::string Load(FileSystem& files = FileSystem::Real()) {
    DurableFile file(path, files);
    return Load(file);
  }

  static std::string Load(DurableFile& file) {
    std::string found;
    // Throwing marks a copy as damaged; found is set only after the check, so it stays empty when
    // no copy is whole.
    file.Load([&](const std::string& content) {
      if (!content.starts_with('[') || !content.ends_with(']')) throw std::runtime_error("torn");
      found = content;
    });
    return found;
  }

  Context context;
  support::TempFolder folder;
  // Needs folder to be declared before it, since members are initialised in that order.
  const std::string path = folder.PathOf("save");
};

// Each round moves the failure one system call further, until a save ends before reaching it, so
// the number of calls need not be known.
TEST_F(Storage, WhicheverOperationOfASaveFailsBothCopiesStayWhole) {
  int failing = 1;
  for (;; ++failing) {
    DurableFile(path).Save("[old]");
    log::Reset();
    FailingFiles files(failing);
    const bool saved = DurableFile(path, files).Save("[new]");
    if (!files.HasFailed()) break;

    EXPECT_EQ(folder.Read("save"), saved ? "[new]" : "[old]") << failing;
    EXPECT_THAT(folder.Read("save.bak"), testing::AnyOf("[old]", "[new]")) << failing;
    EXPECT_EQ(support::TimesLogged("No space left"), 1) << failing;
    // Just save and save.bak may remain, with no temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2) << failing;
  }
  // Guards against a loop that ends early: at least ten calls must have failed in turn.
  EXPECT_GT(failing, 10);
}

TEST_F(Storage, AFileThatCannotBeReadIsKeptAndTheLastGoodCopyServes) {
  folder.Write("save.bak", "[earlier]");
  // These calls belong to reading the latest save; the backup is read by later ones, which go
  // through.
  for (const int failing : {1, 2, 3}) {
    folder.Write("save", fmt::format("[latest {}]", failing));
    FailingFiles files(failing);
    EXPECT_EQ(Load(files), "[earlier]");
  }
  EXPECT_EQ(folder.Read("save.damaged-1"), "[latest 1]");
  EXPECT_EQ(folder.Read("save.damaged-3"), "[latest 3]");
}

TEST_F(Storage, ADamagedFileIsNotOverwrittenEvenWhenSettingItAsideFailsAtFirst) {
  folder.Write("save", "[torn");
  // The first three calls read the file, so the fourth is the attempt to set it aside; the same
  // object must then do so before it saves.
  FailingFiles files(4);
  DurableFile file(path, files);
  EXPECT_EQ(Load(file), "");
  ASSERT_EQ(folder.Read("save"), "[torn");

  EXPECT_TRUE(file.Save("[new]"));
  EXPECT_EQ(folder.Read("save.damaged-1"), "[torn");
}

TEST_F(Storage, ALastingFailureIsLoggedOnce) {
  FailingFiles files(1, /*fromThenOn=*/true);
  DurableFile file(path, files);
  for (int save = 0; save < 3; ++save) EXPECT_FALSE(file.Save("[new]"));
  EXPECT_EQ(support::TimesLogged("Not saved"), 1);
}

TEST_F(Storage, KillingTheProcessAfterASaveLosesNothing) {
  const auto saveAndDie = [&] {
    DurableFile file(path);
    for (int save = 1; save <= 20; ++save) file.Save(fmt::format("[{}]", save));
    std::raise(SIGKILL);
  };
  // The block runs in a child process, where SIGKILL lets no destructor run; the parent then reads
  // what reached the files.
  EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Load(), "[20]");
}

TEST_F(Storage, TheFolderAndItsFilesAreTheOwnersAloneAndOneGamesAtATime) {
  const std::string data = folder.PathOf("a/data");
  {
    const DataFolder first(data);
    DurableFile(first.PathOf("save")).Save("[]");
    // The folder is still held by first here; the closing brace releases it for the next opening.
    EXPECT_THAT([&] { DataFolder second(data); },
                ThrowsMessage<FileError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataFolder{data});
  for (const char* name : {"", "/save", "/save.bak"}) {
    // Masks out the owner's rights, so anything left belongs to the group or others.
    EXPECT_EQ(fs::status(data + name).permissions() & ~fs::perms::owner_all, fs::perms::none)
        << name;
  }
  EXPECT_THROW(DataFolder{data + "/save"}, FileError);
}

TEST_F(Storage, SettingsAreOverriddenKeyByKeyAndABadFileIsRefused) {
  folder.Write("settings.json", R"({"environment": "Sandbox", "sandboxEndpoint": "ws://lab"})");
  const Settings settings = Settings::Load(folder.Path());
  EXPECT_EQ(settings.Endpoint(), "ws://lab");
  EXPECT_EQ(settings.cipherKey, "Qm7rTx2LwK9vBn4ZcYe8");

  for (const char* bad :
       {"{", "[]", R"({"cipherKey": ""})", R"({"shareUrl": 3})", R"({"environment": "x"})"}) {
    folder.Write("settings.json", bad);
    EXPECT_THAT([&] { Settings::Load(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")))
        << bad;
  }
}

TEST_F(Storage, ADueNotificationReachesTheNotifierOnceWithItsTextsUntouched) {
  folder.Write("notifier", "#!/bin/sh\nprintf '<%s>' \"$@\" >> \"$0.out\"\n");
  fs::permissions(folder.PathOf("notifier"), fs::perms::owner_all);
  DesktopNotifications notifications(folder.PathOf("notifier"));
  notifications.Send(1, {"--help", "$(exit) 'a b'", 1000}, "Lives");

  // A notification is due as soon as the clock equals its time, and a second delivery at 1001
  // would show in the appended output.
  for (const int now : {999, 1000, 1001}) {
    WallClock().Set(now);
    notifications.DeliverDue();
    EXPECT_EQ(notifications.Status(1),
              now < 1000 ? NotificationStatus::Scheduled : NotificationStatus::Delivered);
  }
  while (wait(nullptr) > 0) continue;
  // The bare -- ends the options, so a title of --help is taken as text; the loop above has waited
  // for the script to finish.
  EXPECT_EQ(folder.Read("notifier.out"), "<--app-name=Pellora><--><--help><$(exit) 'a b'>");
}

}  // namespace
}  // namespace pellora
