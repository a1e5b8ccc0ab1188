/*
 * Tests the engine's core: events, services tied to a context, background work, dates, JSON, the
 * log and resource files. The cases look at the edges, such as listeners that vanish during a
 * call, owners that are gone and input that must be refused. `Counted` reveals whether a log entry
 * was formatted, and `Sample` is the record that the JSON cases read and write.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/resources.h"
#include "support/temp_folder.h"

namespace {

/// Counts the times it is formatted.
struct Counted {
  int* formatted;
};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
  auto format(Counted counted, format_context& context) const {
    // The count goes up before it is printed, so the first formatting prints 1. The pointer lets
    // copies of the argument share one counter.
    return fmt::formatter<int>::format(++*counted.formatted, context);
  }
};

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Event, ListenersMayChangeAnythingWhileItIsRaised) {
  auto event = std::make_unique<Event<int>>();
  Tracked first;
  Tracked leaving;
  auto dying = std::make_unique<Tracked>();
  std::string heard;
  event->Subscribe(first, [&](int round) {
    heard += "a";
    if (round == 1) {
      event->Unsubscribe(leaving);
      dying.reset();
      event->Subscribe(first, [&](int) { heard += "n"; });
    } else if (round == 3) {
      event.reset();
    }
  });
  event->Subscribe(leaving, [&](int) { heard += "l"; });
  event->Subscribe(*dying, [&](int) { heard += "d"; });

  // Round 0 hears a, l and d. In round 1 the first listener removes the other two before their
  // turn, and the one it adds is not heard until round 2. In round 3 it destroys the event itself,
  // which ends the round before n.
  for (int round = 0; round <= 3; ++round, heard += " ") event->Raise(round);
  EXPECT_EQ(heard, "ald a an a ");
}

TEST(Context, ServicesEndWithIt) {
  Handle<Tracked> service;
  {
    Context context;
    service = AppLocal<Tracked>();
    EXPECT_EQ(service, &Service<Tracked>());
  }
  // The handle outlives its object: it turns false, and using it throws instead of reading freed
  // memory.
  EXPECT_FALSE(service);
  EXPECT_THROW(*service, std::logic_error);
  EXPECT_THROW(Service<Tracked>(), std::logic_error);
}

TEST(MainThreadQueue, DeliversBackgroundResultsToOwnersThatStillExist) {
  MainThreadQueue queue;
  Tracked owner;
  int sum = 0;
  queue.RunInBackground(owner, [&] { return [&] { sum += 1; }; });
  // This owner is a temporary that is gone at the end of the statement, so its 10 must not arrive.
  queue.RunInBackground(Tracked(), [&] { return [&] { sum += 10; }; });
  queue.WaitForBackground();
  // The background part has finished, but the function it returned runs only in `Drain`.
  EXPECT_EQ(sum, 0);
  queue.Drain();
  EXPECT_EQ(sum, 1);
}

TEST(Date, KnowsTheCalendar) {
  const Date leap = *Date::Parse("2028-02-29");
  // 31 days of January and 29 of February make 60.
  EXPECT_EQ(leap.DayOfYear(), 60);
  EXPECT_EQ(leap.DayOfWeek(), 2);
  // February 2027 has no 29th, so the day is cut back to the 28th.
  EXPECT_EQ(leap.AddMonths(-12).ToString(), "2027-02-28");
  EXPECT_EQ(leap.AddDays(1), (Date{2028, 3, 1}));
  // One millisecond before the epoch belongs to the previous day, so the division has to round
  // down, not towards zero.
  EXPECT_EQ(Date::FromMilliseconds(-1), (Date{1969, 12, 31}));
  // The largest time ends in the last four-digit year instead of overflowing.
  EXPECT_EQ(Date::FromMilliseconds(INT64_MAX).year, 9999);
  EXPECT_EQ(ParseUtcTime("2027-03-10T12:00:00Z"), 1804680000000);
  for (const char* text : {"2027-02-29", "2027-2-3", "2027-13-01", "tomorrow", ""}) {
    EXPECT_FALSE(Date::Parse(text)) << text;
  }
}

struct Sample {
  int count = 7;
  float rate = 0.1f;
  std::optional<std::vector<int>> list;
  OrderedMap<int, std::string> names;

  void Members(JsonMembers& json) {
    json("count", count)("rate", rate)("list", list)("names", names);
  }
};

TEST(Json, KeepsOrderDefaultsAndNull) {
  // A null leaves a plain member at its default, an unknown key is dropped, and members that were
  // missing are written out all the same.
  EXPECT_EQ(ToJsonText(FromJsonText<Sample>(R"({"count":null,"other":1})")),
            R"({"count":7,"rate":0.1,"list":null,"names":{}})");
  // Key 9 stays before 1, because the map keeps the order of the document and not that of the
  // numbers.
  const std::string full = R"({"count":-2,"rate":2.0,"list":[],"names":{"9":"a","1":"b"}})";
  EXPECT_EQ(ToJsonText(FromJsonText<Sample>(full)), full);
}

TEST(Json, RefusesBadDocumentsAndSaysWhere) {
  // 3000000000 is above the `int` limit of 2147483647. The text before a colon leads to the place:
  // `list: 1` is the second element. The 100000 brackets must give an error, not exhaust the
  // stack.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "not JSON"},
      {"[]", "expected an object"},
      {R"({"count":3000000000})", "count: the number is out of range"},
      {R"({"count":1.5})", "count: expected a whole number"},
      {R"({"rate":1e999})", "out of range"},
      {R"({"list":[1,"x"]})", "list: 1: expected a whole number"},
      {R"({"names":{"x":""}})", "names: x: the key"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { FromJsonText<Sample>(bad.first); },
                ThrowsMessage<JsonError>(HasSubstr(bad.second)));
  }
}

TEST(Log, KeepsDebugEntriesOffTheTerminalAndLetsThemGiveWayFirst) {
  log::Reset();
  // Debug entries are kept only while a reader exists.
  const log::DebugReader reader;
  testing::internal::CaptureStderr();
  log::Warning("early");
  for (int i = 0; i < 1000; ++i) log::Debug("detail {}", i);
  log::Info("late");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] early\n[info] late\n");

  const std::vector<log::Entry> history = log::History();
  // The number of entries kept is left open. The warning is older than the debug entries and must
  // still outlast them, while the count includes all 1000.
  ASSERT_GE(history.size(), 3u);
  EXPECT_EQ(history.front().text, "early");
  EXPECT_EQ(history.end()[-2].text, "detail 999");
  EXPECT_EQ(history.back().text, "late");
  EXPECT_EQ(log::Count(log::Level::Debug), 1000);
  log::Reset();
}

TEST(Log, NeitherFormatsNorKeepsDebugEntriesWhileNothingReadsThem) {
  log::Reset();
  int formatted = 0;
  log::Debug("unread {}", Counted{&formatted});
  log::Write(log::Level::Debug, "unread");
  EXPECT_FALSE(log::DebugIsRead());
  EXPECT_EQ(formatted, 0);
  EXPECT_EQ(log::Count(log::Level::Debug), 0);
  {
    // Two readers overlap, yet the entry is formatted and kept once. When both are gone, debug
    // entries are ignored again.
    const log::DebugReader console;
    const log::DebugReader test;
    log::Debug("read {}", Counted{&formatted});
  }
  log::Debug("unread {}", Counted{&formatted});
  EXPECT_EQ(formatted, 1);
  ASSERT_EQ(log::History().size(), 1U);
  EXPECT_EQ(log::History().front().text, "read 1");
  log::Reset();
}

TEST(Resources, RefusePathsThatLeaveTheFolder) {
  const support::TempFolder folder;
  folder.Write("secret.txt", "no");
  folder.Write("assets/flags/se.txt", "yes");
  const ResourceFolder resources(folder.PathOf("assets"));
  EXPECT_EQ(resources.ReadText("flags/se.txt"), "yes");
  // The file exists, so the refusal is due to the path: `flags/../..` climbs out of `assets`. The
  // next path is absolute, and the last names a folder, not a file.
  EXPECT_FALSE(resources.ReadText("flags/../../secret.txt"));
  EXPECT_FALSE(resources.ReadText(folder.PathOf("secret.txt")));
  EXPECT_FALSE(resources.ReadText("flags"));
}

}  // namespace
}  // namespace engine
