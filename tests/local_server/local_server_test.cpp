/*
 * Sends the server raw message frames and checks its boards, its weekly prizes and its refusal of
 * bad requests. The fixture's callback gathers what comes back in `heard`, which is emptied before
 * each message, so a test must read it before asking again. The clock is set by hand and moved on
 * to close weeks. A restart builds a new server on the same folder, so what outlasts it was kept
 * there.
 */
#include "local_server/local_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/context.h"
#include "engine/core/resources.h"
#include "local_server/week.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace pellora::local_server {
namespace {

class Server : public testing::Test {
 protected:
  Server() {
    log::Reset();
    WallClock().Set(*ParseUtcTime("2027-03-14T23:00:00Z"));  // An hour before a week closes.
    Restart();
  }

  // Destroys the old server before building the next. Afterwards `heard` holds what init_session
  // set off, since that was the last message, and tests look there for a prize announced at the
  // start.
  void Restart() {
    server.emplace(folder.Path(), "is", [this](const std::string& frame) {
      if (!frame.starts_with("42")) return;
      const Json event = Json::parse(frame.substr(2));
      heard[event[0].get<std::string>()] = event[1];
    });
    server->Accept();
    Ask("update_user", R"({"accessToken":"t","level":3})");
    Ask("init_session", R"({"accessToken":"t"})");
  }

  /// The answer, or null. `heard` then holds all that the message set off.
  Json Ask(const std::string& event, const std::string& message = "{}") {
    heard = Json::object();
    server->Receive({fmt::format(R"(42["{}",{}])", event, message)});
    return heard.value(event, Json());
  }

  void Score(int streak) { Ask("week_score", fmt::format(R"({{"currWinStreak":{}}})", streak)); }

  Json Board(BoardType type, const std::string& friends = "null") {
    return Ask("leader_board",
               fmt::format(R"({{"type":{},"friends":{}}})", static_cast<int>(type), friends));
  }

  // The key is the start of a week counted back from the present clock, so a score moves from 0 to
  // 1 week ago once its week closes. A missing week throws and fails the test.
  static int ScoreOf(const Json& row, int weeksAgo) {
    const int week = WeekOf(WallClock().Now()) - weeksAgo;
    return row.at("dictWeekScore").at(std::to_string(WeekStart(week)));
  }

  Context context;
  support::TempFolder folder;
  Json heard;
  // Declared last, so it is destroyed first, while `heard` and the folder still exist.
  std::optional<LocalServer> server;
};

TEST_F(Server, EachBoardIsFilledRankedByTheScoreItShowsAndListsThePlayer) {
  const Json profile = Json::parse(Resources().ReadText("social/profile.json").value());
  Json friends;
  for (const Json& person : profile.at("friends")) friends.push_back(person.at("id"));
  Ask("update_resource", R"({"name":"Me"})");

  for (const BoardType type : {BoardType::World, BoardType::Country, BoardType::Friends,
                               BoardType::ThisWeek, BoardType::LastWeek}) {
    SCOPED_TRACE(static_cast<int>(type));
    const Json board = Board(type, friends.dump());
    const Json& rows = board.at("userInfos");
    EXPECT_EQ(board.at("type"), static_cast<int>(type));
    ASSERT_GE(rows.size(), 9u);
    EXPECT_LE(rows.size(), Boards::kListedRanks + 1u);
    if (type == BoardType::Friends) {
      EXPECT_EQ(rows.size(), friends.size() + 1);
    }
    EXPECT_EQ(rows.back().at("name"), "Me");
    EXPECT_EQ(board.at("myRanks"), Json::array({rows.back()}));
    const int weeksAgo = type == BoardType::ThisWeek ? 0 : 1;
    // The player's own row comes last whatever its rank, so that rank is not held against its
    // position. With 9 rows, ranks 1 to 8 are checked, and the eighth score is still compared with
    // the player's.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      EXPECT_EQ(rows[i].at("rank"), i + 1);
      EXPECT_GE(ScoreOf(rows[i], weeksAgo), ScoreOf(rows[i + 1], weeksAgo));
      if (type == BoardType::Country) {
        EXPECT_EQ(rows[i].at("country"), "is");
      }
    }
  }
}

TEST_F(Server, TheWeeksBestStreakWinsAPrizeThatIsAnnouncedUntilItIsPaidOnce) {
  Score(12);
  Score(2);
  EXPECT_EQ(ScoreOf(Board(BoardType::ThisWeek)["myRanks"][0], 0), 12);
  EXPECT_EQ(Ask("claim")["status"], 1);

  // This reaches midnight and closes the week, so the 12 becomes last week's score and its prize
  // can be announced.
  WallClock().Advance(kMsPerHour);
  const Json own = Board(BoardType::LastWeek)["myRanks"][0];
  EXPECT_EQ(ScoreOf(own, 0), 0);
  EXPECT_EQ(ScoreOf(own, 1), 12);
  EXPECT_EQ(heard["week_reward"]["rank"], own["rank"]);
  Board(BoardType::World);
  EXPECT_FALSE(heard.contains("week_reward"));

  WallClock().Advance(3 * kMsPerWeek);
  Restart();
  EXPECT_EQ(heard["week_reward"]["rank"], own["rank"]);
  EXPECT_EQ(Ask("claim")["status"], 0);
  Restart();
  EXPECT_FALSE(heard.contains("week_reward"));
  EXPECT_EQ(Ask("claim")["status"], 1);
}

TEST_F(Server, UnclaimedPrizesQueueUpAndALowRankWinsNone) {
  for (const int streak : {1, 500, 12}) {
    Score(streak);
    WallClock().Advance(kMsPerWeek);
  }
  Restart();
  EXPECT_EQ(heard["week_reward"]["rank"], 1);
  EXPECT_EQ(Ask("claim")["status"], 0);
  // The claim that paid the first prize also announced the next, for the streak of 12. The streak
  // of 1 queued nothing, so the third claim finds no prize.
  EXPECT_GT(heard["week_reward"]["rank"], 3);
  EXPECT_EQ(Ask("claim")["status"], 0);
  EXPECT_EQ(Ask("claim")["status"], 1);
}

TEST_F(Server, BadRequestsGetNoAnswerAndChangeNothing) {
  const std::string before = folder.Read("accounts.json");
  EXPECT_EQ(Ask("update_user", R"({"level":9,"coin":"many"})"), nullptr);
  EXPECT_EQ(Ask("leader_board", R"({"type":5})"), nullptr);
  EXPECT_EQ(Ask("social_login"), nullptr);
  // Starts a connection without the init_session that Restart sends, so the gift code comes before
  // there is a session.
  server->Accept();
  EXPECT_EQ(Ask("gift_code", R"({"giftCode":"WELCOME"})"), nullptr);
  EXPECT_EQ(Ask("init_session", R"({"accessToken":"unknown"})"), nullptr);
  EXPECT_EQ(support::TimesLogged("dropped"), 5);
  EXPECT_EQ(folder.Read("accounts.json"), before);
}

}  // namespace
}  // namespace pellora::local_server
