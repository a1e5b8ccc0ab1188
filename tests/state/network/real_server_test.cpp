/*
 * Runs the client over a real WebSocketLink against a PeerServer on this machine and checks what
 * passes both ways, including after lost connections, bad frames and over TLS. The test thread
 * drives the client: Until steps it, Next waits that way for a line the server hears, and Emit has
 * the server send an event and waits until it is handled. Lines come in order, so a test takes the
 * greeting before it looks for anything later.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/socket/web_socket_link.h"
#include "state/config/firebase_manager.h"
#include "state/network/online_test.h"
#include "state/network/peer_server.h"

namespace pellora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::StartsWith;

/// Every member of the account differs, so that no two can be mixed up unseen.
constexpr const char* kRecord =
    R"({"level":11,"live":1,"coin":12,"diamond":13,"superUndo":14,"undo":15,"shuffle":16,)"
    R"("country":"vn","name":"Linh","socialId":"s1","socialType":2,"mapIndex":3,)"
    R"("dictDecor":{"3":{"sofa":1}},"dictWeekScore":{"99":7,"100":3,"101x":9},"rank":4,)"
    R"("timeStartWinStreak":1800000000017,"currentWinStreak":18,"timeStartFrogEvent":19,)"
    R"("currentFrogIndex":20,"frogEventPlayCount":21,"collectedFrogGiftIndex":22,)"
    R"("timeStartLucky":23,"luckyIndex":24,"timeStartInfinityLife":25,"infinityLifeDuration":26,)"
    R"("timeStartGoldenTileQuest":27,"currGoldenTileQuestIndex":28,"currGoldenTile":29,)"
    R"("sequence":30})";

class RealServer : public OnlineTest {
 protected:
  // The TLS test sets this for the whole process, and without the reset later tests would inherit
  // it.
  ~RealServer() override { unsetenv("SSL_CERT_FILE"); }

  void Dial(const std::string& host = "ws://127.0.0.1") {
    // The port is asked of the server, so one must be running before this call.
    GoOnline<WebSocketLink>(ServerAddress::Parse(fmt::format("{}:{}", host, server->Port())));
    Client().Register(listener, &Listener::OnLeaderBoard, &Listener::OnChange);
  }

  /// Starts a server and returns once the client has opened its session there.
  void Connect(const PeerServer::Options& options = {}) {
    server.emplace(options);
    Dial();
    ExpectGreeting();
  }

  /// Returns the line of the connection itself.
  std::string ExpectGreeting() {
    const std::string connect = Next();
    EXPECT_THAT(connect, StartsWith("connect "));
    EXPECT_THAT(Next(), StartsWith("update_user "));
    EXPECT_THAT(Next(), StartsWith("init_session "));
    return connect;
  }

  // Steps the client on this thread until the condition holds, trying the condition first. After
  // 30 seconds it throws, which ends the test instead of leaving it hanging.
  void Until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (; !condition(); Step()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
      std::this_thread::sleep_for(1ms);
    }
  }

  /// The next thing that the server hears.
  std::string Next() {
    std::optional<std::string> line;
    Until([&] { return (line = server->Hear(0)).has_value(); });
    return *line;
  }

  // Silence cannot be heard, so a marker is sent. Messages arrive in the order of sending: if the
  // marker is the next line, nothing went out before it.
  void ExpectNothingMoreWasSent() {
    Client().Send(CSGiftCode{"end"});
    EXPECT_EQ(Next(), R"(gift_code {"giftCode":"end"})");
  }

  /// Returns once the client has handled the event.
  void Emit(const std::string& name, const std::string& message) {
    // The empty board sent last shows that the event before it was handled. A leader_board event
    // makes two boards in all: starting from none, before is then 1 and the wait ends at the
    // second; for other events it is 0 and one is enough.
    const std::size_t before = listener.boards.size() + (name == "leader_board");
    server->Tell("emit " + name + " " + message);
    server->Tell("emit leader_board {}");
    Until([&] { return listener.boards.size() > before; });
  }

  Listener listener;
  std::optional<PeerServer> server;
};

TEST_F(RealServer, EveryMessageGoesOutWithItsMembersInOrder) {
  const RecordedUi ui;
  const Tracked levelScreen;
  ConnectionManager::SetLevelScreen(levelScreen);
  Connect();
  const std::string device = Service<AttributionService>().DeviceId();
  // The client adopts the record and reports it back, but not whole: live stays 5 instead of 1,
  // timeStartGoldenTileQuest goes out as 0 instead of 27, and sequence 30 becomes 31 because a
  // save raises it.
  Emit("init_session", fmt::format(R"({{"accessToken":"t1","userInfo":{}}})", kRecord));
  EXPECT_EQ(Next(),
            R"(update_user {"coin":12,"diamond":13,"live":5,"level":11,"superUndo":14,"undo":15,)"
            R"("shuffle":16,"socialId":"s1","socialType":2,"name":"Linh","country":"vn",)"
            R"("accessToken":"t1","advertId":")" +
                device +
                R"(","mapIndex":3,"dictDecor":{"3":{"sofa":1}},"timeStartWinStreak":1800000000017,)"
                R"("currentWinStreak":18,"timeStartFrogEvent":19,"currentFrogIndex":20,)"
                R"("frogEventPlayCount":21,"collectedFrogGiftIndex":22,"timeStartLucky":23,)"
                R"("luckyIndex":24,"timeStartInfinityLife":25,"infinityLifeDuration":26,)"
                R"("timeStartGoldenTileQuest":0,"currGoldenTileQuestIndex":28,"currGoldenTile":29,)"
                R"("sequence":31})");

  Client().SendInitSession();
  EXPECT_THAT(Next(), MatchesRegex(R"(init_session \{"accessToken":"t1","platform":4,"version":74,)"
                                   R"("timeZone":"[^"]+","advertId":")" +
                                   device +
                                   R"(","remoteConfigId":0,"launchCount":1,)"
                                   R"("packageName":"velkin.pellora.app"\})"));

  Emit("game_session", R"({"id":"p7"})");
  Stage::Current().Send({.kind = InputEvent::Kind::FocusLost});
  EXPECT_THAT(Next(), MatchesRegex(R"(game_session \{"sessionTime":[0-9.]+,"launchCount":1,)"
                                   R"("sessionId":"p7","actions":\[\]\})"));

  // Twelve calls lead to eleven lines. The second SendWeekScore and the log without parameters
  // send nothing, while a full update_resource comes ahead of the one for the name. Resources are
  // pairs of kind and amount: 1,12 is the 12 coins of kRecord, and 8,3 its map index.
  Client().UpdateName("Zoë");
  Client().UpdateAccessToken("a", "f");
  Client().UpdateMapIndex();
  Client().SendWeekScore();
  Client().SendWeekScore();
  Client().Send(CSSocialLogin{.accessToken = "a", .socialId = "f"});
  Client().Send(CSSocialLogout());
  Client().Send(CSLeaderBoard{.type = CSLeaderBoard::LAST_WEEK});
  Client().Send(CSLeaderBoard{.type = CSLeaderBoard::TAB3, .friends = {{"f1"}}});
  Client().Send(CSWeekRewardGift());
  Client().Log("bare", {});
  Client().Log("play", {{"level", 3}, {"tryCount", std::nullopt}, {"playTime", 0.1f}});
  for (const char* expected : {
           R"(update_resource {"resources":[1,12,2,13,6,11,3,16,5,14,4,15,7,5],"name":null,)"
           R"("accessToken":null,"facebookId":null})",
           R"(update_resource {"resources":[],"name":"Zoë","accessToken":null,"facebookId":null})",
           R"(update_resource {"resources":[],"name":null,"accessToken":"a","facebookId":"f"})",
           R"(update_resource {"resources":[8,3],"name":null,"accessToken":null,)"
           R"("facebookId":null})",
           R"(week_score {"currWinStreak":18})",
           R"(social_login {"accessToken":"a","socialId":"f","socialType":0})",
           R"(social_logout {})",
           R"(leader_board {"lastUpdateLeaderBoard":0,"type":4,"friends":null})",
           R"(leader_board {"lastUpdateLeaderBoard":0,"type":2,"friends":["f1"]})",
           R"(claim {})",
           R"(log {"level":"3","playTime":"0.1","event":"play"})",
       }) {
    EXPECT_EQ(Next(), expected);
  }
  ExpectNothingMoreWasSent();
}

TEST_F(RealServer, EveryMessageThatComesInTakesEffectEvenWithNoScreens) {
  FirebaseManager::InitFirebase();
  Connect();
  Emit("leader_board", fmt::format(R"({{"userInfos":[{}],"type":3}})", kRecord));
  const UserInfo row = listener.boards.at(0).userInfos.value().at(0);
  EXPECT_EQ(ToJsonText(row), kRecord);
  // Compared as text, 99 would come after 100. As numbers, 100 is this week and 99 the last one,
  // and 101x is left out.
  EXPECT_EQ(RankInfo(row).thisWeekScore, 3) << "weeks are ordered as numbers, and others skipped";
  EXPECT_EQ(RankInfo(row).lastWeekScore, 7);

  Emit("update_user", R"({"userInfo":{"name":"Bo","coin":1},"accessToken":"t2"})");
  Emit("update_user", R"({"accessToken":""})");
  EXPECT_EQ(Remote().UserInfo.value().name, "Bo");
  EXPECT_EQ(Remote().AccessToken, "t2");
  EXPECT_NE(Player().Coin, 1);

  Emit("user_property", R"({"userId":"u","keys":["group"],"values":["b"]})");
  EXPECT_EQ(analytics->properties["group"], "b");

  Emit("social_login", R"({"accessToken":"t3","userInfo":{"coin":2}})");
  EXPECT_THAT(Next(), StartsWith(R"(init_session {"accessToken":"t3")"));
  EXPECT_NE(Player().Coin, 2) << "that is left to the session's answer";

  Emit("gift_code", R"({"status":0,"userInfo":{"coin":3}})");
  EXPECT_THAT(Next(), StartsWith(R"(update_user {"coin":3,)"));
  EXPECT_THAT(Next(), StartsWith(R"(init_session {"accessToken":"t3")"));

  Emit("social_logout", R"({"accessToken":"t4"})");
  EXPECT_THAT(Next(), StartsWith(R"(update_user {"coin":0,)"));
  // Logging out clears the coins and opens the next session without a token, although the event
  // carries t4.
  EXPECT_THAT(Next(), StartsWith(R"(init_session {"accessToken":null)"));
  EXPECT_EQ(restarts, 3);

  // Items are pairs of kind and amount, and the amount replaces the balance: 1,50 sent twice
  // leaves 50 coins, not 100. The lone 2 that ends the first list has no amount and changes
  // nothing.
  Emit("add_item", R"({"items":[1,50,2]})");
  Emit("add_item", R"({"items":[1,50,8,3,2,5]})");
  EXPECT_THAT(Next(), StartsWith(R"(update_user {"coin":50,"diamond":0,)"));
  EXPECT_THAT(Next(), StartsWith(R"(update_user {"coin":50,"diamond":5,)"));

  Models().WeekScoreRewardModel.rewards["2"] = {{.amount = 7, .type = GiftType::Coin}};
  // The rank picks the reward, but it is paid when claim arrives with status 0: 50 + 7 = 57 coins.
  Emit("week_reward", R"({"rank":2,"type":0})");
  Emit("claim", R"({"status":0,"type":0})");
  EXPECT_THAT(Next(), StartsWith(R"(update_user {"coin":57,)"));
  ExpectNothingMoreWasSent();
}

TEST_F(RealServer, AfterARestartTheClientReturnsWithoutWhatItSentMeanwhile) {
  server.emplace(PeerServer::Options());
  Dial();
  const std::string first = ExpectGreeting();
  const int port = server->Port();
  server.reset();
  Until([this] { return listener.changes.back() == ConnectionEvents::Error; });
  EXPECT_THAT(listener.changes,
              ElementsAre(ConnectionEvents::Connected, ConnectionEvents::Disconnected,
                          ConnectionEvents::Error));
  EXPECT_EQ(ConnectionManager::WhyOffline(), "Could not connect to server");
  // Sent without a connection, so it is dropped; had it been kept, claim would follow the greeting
  // below.
  Client().Send(CSWeekRewardGift());

  server.emplace(PeerServer::Options{.port = port});
  // Cuts from the first space up to the last, so that "connect a b" gives a with its leading
  // space. The next connection's line must end with it, and the space keeps a longer id with the
  // same ending from matching.
  const std::string firstId = first.substr(first.find(' '), first.rfind(' ') - first.find(' '));
  EXPECT_THAT(ExpectGreeting(), EndsWith(firstId));
  ExpectNothingMoreWasSent();
}

TEST_F(RealServer, PingsAreAnsweredWithoutFramesAndSilenceEndsTheConnection) {
  Connect({.pingMs = 200});
  std::this_thread::sleep_for(3s);  // Longer than either side waits for the other.
  ExpectNothingMoreWasSent();
  EXPECT_THAT(listener.changes, ElementsAre(ConnectionEvents::Connected));

  // The client must notice the silence by itself, then come back unasked once the server thaws.
  server->Freeze();
  Until([] { return !Client().IsConnected(); });
  EXPECT_EQ(support::TimesLogged("fell silent"), 1);
  server->Thaw();
  ExpectGreeting();
}

TEST_F(RealServer, FramesThatAreNotTextOrTooLargeAreSurvivedAndAFloodIsHeardOut) {
  Connect();
  const std::string before = ToJsonText(Player());
  server->Tell("bytes binary 3432 1");
  server->Tell("bytes text 36 1000");
  // Tell is used instead of Emit so that the events pile up without the client being stepped in
  // between.
  for (int i = 0; i < 300; ++i) server->Tell("emit leader_board {}");
  Until([this] { return listener.boards.size() == 300; });
  EXPECT_EQ(support::TimesLogged("it is not text"), 1);

  // These two cost the connection, unlike the frames above. The byte ff cannot occur in UTF-8,
  // which text frames must hold, and 1048577 is one more than 1024 * 1024.
  for (const char* fatal : {"bytes text 3432ff 1", "bytes text 34 1048577"}) {
    server->Tell(fatal);
    ExpectGreeting();
  }
  EXPECT_EQ(support::TimesLogged("No connection"), 2);
  EXPECT_EQ(ToJsonText(Player()), before);
}

TEST_F(RealServer, OverTlsTheCertificateMustBeTrustedAndForTheHost) {
  const auto certify = [this](const std::string& name, const std::string& host) {
    const PeerServer::Options files{.certificate = folder.PathOf(name + ".pem"),
                                    .key = folder.PathOf(name + ".key")};
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN={} "
        "-addext subjectAltName=DNS:{} -out '{}' -keyout '{}' 2>/dev/null",
        name, host, files.certificate, files.key);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return files;
  };
  const auto good = certify("good", "localhost");
  const auto foreign = certify("foreign", "example.com");
  // Both demands are met in the first case alone. In the second another certificate is trusted, in
  // the third the trusted one names example.com, and in the last the address is an IP while the
  // certificate names localhost.
  const struct {
    const PeerServer::Options& shown;
    const PeerServer::Options& trusted;
    const char* address;
    bool connects;
  } cases[] = {{good, good, "wss://localhost", true},
               {good, foreign, "wss://localhost", false},
               {foreign, foreign, "wss://localhost", false},
               {good, good, "wss://127.0.0.1", false}};
  for (const auto& [shown, trusted, address, connects] : cases) {
    SCOPED_TRACE(shown.certificate + " against " + trusted.certificate + " at " + address);
    Launch();
    // The listener outlives the cases, and an entry from the last one would end the wait below at
    // once.
    listener.changes.clear();
    setenv("SSL_CERT_FILE", trusted.certificate.c_str(), 1);
    server.emplace(shown);
    Dial(address);
    Until([this] { return !listener.changes.empty(); });
    EXPECT_EQ(Client().IsConnected(), connects);
    EXPECT_EQ(support::TimesLogged("certificate verify failed"), connects ? 0 : 1);
    if (connects) ExpectGreeting();
  }
}

}  // namespace
}  // namespace pellora
