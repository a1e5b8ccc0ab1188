/*
 * Plays the game server inside the process for one client at a time. A batch of socket.io frames
 * comes in through Receive; each frame is decoded, routed by its event name to a handler, and
 * answered through the output callback. The session holds the account that the connection has
 * settled on, and it must be set by "update_user" or "init_session" before the handlers that work
 * on an account may run. Accounts are saved once the whole batch is handled, and then a prize for
 * a finished week may be announced.
 */
#include "local_server/local_server.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "local_server/week.h"
#include "platform/files/data_folder.h"
#include "platform/random_id.h"
#include "platform/shipped_data.h"
#include "platform/socket/socket_io_packet.h"

namespace pellora::local_server {
namespace {

using socket_io::Kind;

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kWeekScorePrize = 0;

/// The member `name`; its type's default when it is null or missing.
template <class T>
T Member(const Json& message, std::string_view name) {
  // The braces matter: without them an int would stay indeterminate when the member is absent.
  T value{};
  JsonMembers::Reading(message)(name, value);
  return value;
}

template <class T>
void Put(Json& message, std::string_view name, const T& value) {
  json::Write(json::AddMember(message, name), value);
}

std::string AccountsFileIn(const std::string& folder) {
  // The accounts are the first member to be initialised, so the folder exists before the event log
  // is given its path in it.
  MakePrivateFolder(folder);
  return folder + "/accounts.json";
}

std::string GuestName() { return fmt::format("Player{}", SharedRandom().Range(1000, 10000)); }

/// A code as the data file spells it: in capitals and without blanks.
std::string Normalised(const std::string& typed) {
  std::string code;
  // The letters are unsigned because isspace and toupper are undefined for negative values. A
  // typed " ab 12" becomes "AB12".
  for (const unsigned char letter : typed) {
    if (!std::isspace(letter)) code += static_cast<char>(std::toupper(letter));
  }
  return code;
}

// Turns a linked account back into a guest. Only the country survives from the old identity;
// progress, week scores and redeemed codes are not touched. An account without a social id keeps
// its name.
void Unlink(Account& account) {
  if (!account.identity.socialId) return;
  account.identity = {.name = GuestName(), .country = account.identity.country};
}

int ThisWeek() { return WeekOf(WallClock().Now()); }

}  // namespace

// Members are initialised in the order of their declaration, so the boards are ready when the
// default country is asked of them.
LocalServer::LocalServer(const std::string& folder, std::string country, Output output)
    : accounts_(AccountsFileIn(folder)),
      giftCodes_(ReadShippedData<OrderedMap<std::string, Gift>>("server/gift_codes.json")),
      eventLog_(folder + "/events.jsonl"),
      country_(country.empty() ? boards_.DefaultCountry() : std::move(country)),
      output_(std::move(output)) {}

void LocalServer::Accept() {
  // Forgets the account, so the new client has to name it again, and the announced week, so an
  // unclaimed prize is announced once more.
  session_ = {};
  // The first connection is "local-1". The same number returns in the answer to the connect packet
  // and in the id of a game session.
  const socket_io::Handshake greeting{.sid = fmt::format("local-{}", ++sessionCount_)};
  output_(socket_io::Encode(Kind::Open, ToJsonText(greeting)));
}

void LocalServer::Receive(std::vector<std::string> frames) {
  // Saves come first. The client overwrites its state with the record in an answer, so that record
  // must hold even a save that was made just after the request.
  std::stable_partition(frames.begin(), frames.end(), [](const std::string& frame) {
    // This looks at the raw text, before any decoding, so it finds only frames in which the event
    // name follows the bracket directly.
    return frame.starts_with(R"(42["update_user")");
  });
  // Both groups keep their own order: claim, save A, log, save B are handled as save A, save B,
  // claim, log.
  for (const std::string& frame : frames) Act(frame);
  accounts_.Save();
  // By now a claim in this batch has moved the last paid week, so the same prize is not announced
  // again and the next one can be.
  AnnouncePrize();
}

void LocalServer::Act(const std::string& frame) {
  // The try block covers a single frame: a JsonError from decoding or from a handler ends that
  // frame, and the loop in Receive goes on with the next. What the handler changed before it threw
  // stays changed.
  try {
    const socket_io::Packet packet = socket_io::Decode(frame);
    if (packet.kind == Kind::Connect) {
      // The doubled braces are fmt's escape for single ones, which gives {"sid":"local-1"} on the
      // first connection.
      output_(
          socket_io::Encode(Kind::Connect, fmt::format(R"({{"sid":"local-{}"}})", sessionCount_)));
    } else if (packet.kind == Kind::Event) {
      socket_io::ReadEvent(packet.payload, [this](const std::string& event, const Json& message) {
        Dispatch(event, message);
      });
    }
  } catch (const JsonError& error) {
    log::Warning("The built-in server dropped a frame: {}", error.what());
  }
}

void LocalServer::Dispatch(const std::string& event, const Json& message) {
  json::ExpectObject(message);
  if (event == "update_user") return UpdateUser(message);
  if (event == "init_session") return InitSession(message);
  if (event == "log") return Log(message);
  if (event == "game_session") {
    return Emit(event,
                [&](Json& answer) { Put(answer, "id", fmt::format("play-{}", sessionCount_)); });
  }
  // The events above do without an account or settle it themselves. The handlers below dereference
  // the session's account unchecked, so a new one that needs it belongs after this line.
  if (!session_.account) throw JsonError("the client has not named its account");
  if (event == "update_resource") return UpdateResource(message);
  if (event == "social_login") return SocialLogin(message);
  if (event == "social_logout") return SocialLogout();
  if (event == "leader_board") return LeaderBoard(message);
  if (event == "gift_code") return GiftCode(message);
  if (event == "week_score") return WeekScore(message);
  if (event == "claim") return Claim();
  throw JsonError("the event is unknown");
}

// The account is settled once for each connection: around a login or a logout the client's messages
// carry tokens that are not the account's.
void LocalServer::UpdateUser(const Json& message) {
  // The record is read before an account is looked up or added, so one that cannot be parsed
  // leaves the store as it was.
  Progress progress;
  progress.ReadJson(message);
  if (!session_.account) OpenAccount(message, progress);
  session_.account->Update(progress);
  EmitAccount("update_user");
}

// Settles the account in three steps: the one that has this token, else the one last used on this
// installation if the progress continues it, else a new one.
void LocalServer::OpenAccount(const Json& update, const Progress& progress) {
  const auto token = Member<std::string>(update, "accessToken");
  const auto advertId = Member<std::string>(update, "advertId");
  Account* account = accounts_.WithToken(token);
  if (!account) {
    // A client that logs out, or in, while disconnected lets go of its token but counts on.
    account = accounts_.OfInstallation(advertId);
    if (account && account->IsContinuedBy(progress)) {
      // No token means that the client has logged out, so the account it continues must lose its
      // social link too.
      if (token.empty()) Unlink(*account);
    } else {
      // This comes before Add because reading the message can throw, which would otherwise leave a
      // blank account in the store.
      Identity identity = NewIdentity(update);
      account = &accounts_.Add();
      account->identity = std::move(identity);
      if (token.empty()) Unlink(*account);
    }
  }
  // Accounts are added only while this pointer is null, so it is not held across an Add.
  session_.account = account;
  // A token that the client brought is kept even if no account knew it; Assign then ties it to the
  // one chosen.
  session_.token = token.empty() ? NewToken() : token;
  accounts_.Assign(*account, session_.token, advertId);
}

// The device may be all that is left of an account whose file was lost.
Identity LocalServer::NewIdentity(const Json& update) {
  Identity identity;
  json::Read(update, identity);
  if (identity.name.empty()) identity.name = GuestName();
  if (identity.country.empty()) identity.country = country_;
  // A social id belongs to one account at a time, so a new account does not take one that is
  // already in use.
  if (identity.socialId && accounts_.LinkedTo(*identity.socialId, identity.socialType)) {
    identity.socialId.reset();
  }
  return identity;
}

std::string LocalServer::NewToken() {
  std::string token = RandomId();
  while (accounts_.WithToken(token)) token = RandomId();  // A replayed run draws the same again.
  return token;
}

void LocalServer::InitSession(const Json& message) {
  // Saves in the same batch have been handled first, so an account may be settled already. It then
  // stands, and the token in this message is ignored.
  if (!session_.account) {
    session_.token = Member<std::string>(message, "accessToken");
    session_.account = accounts_.WithToken(session_.token);
  }
  // An answer without a record would wipe the player's progress.
  if (!session_.account) throw JsonError("the client has not named its account");
  // From here on AnnouncePrize may speak; before this the client gets no news of prizes.
  session_.started = true;
  EmitAccount("init_session");
}

void LocalServer::Log(const Json& message) {
  OrderedMap<std::string, std::string> event;
  json::Read(message, event);
  eventLog_.Append([&](Json& entry) { Put(entry, "log", event); });
}

// The resources in it have come with the last "update_user" too.
void LocalServer::UpdateResource(const Json& message) {
  const auto name = Member<std::string>(message, "name");
  if (!name.empty()) session_.account->identity.name = name;
}

void LocalServer::SocialLogin(const Json& message) {
  const auto socialId = Member<std::string>(message, "socialId");
  const int socialType = Member<int>(message, "socialType");
  if (socialId.empty()) throw JsonError("socialId: it is empty");

  // Of two accounts, the player goes on with the one that has come further.
  Account& guest = *session_.account;
  // With a linked account at level 12 and a guest at 9, the session moves to the linked one. At
  // equal levels the guest stays and takes over the link. If both are the same account, nothing
  // changes and only the answer goes out.
  Account* const linked = accounts_.LinkedTo(socialId, socialType);
  if (linked && linked->progress.Get("level") > guest.progress.Get("level")) {
    linked->Overtake(guest.Sequence());
    // The guest reference points to the account and not into the session, so it is still good
    // below. The session starts afresh: no prize is announced until the next "init_session".
    session_ = {.account = linked, .token = NewToken()};
    // The id is copied so that the argument does not refer into the store that is being changed.
    accounts_.Assign(*linked, session_.token, std::string(guest.advertId));
  } else if (linked != &guest) {
    if (linked) Unlink(*linked);
    guest.identity.socialId = socialId;
    guest.identity.socialType = socialType;
  }
  EmitAccount("social_login");
}

void LocalServer::SocialLogout() {
  Unlink(*session_.account);
  EmitAccount("social_logout");
}

void LocalServer::LeaderBoard(const Json& message) {
  const auto type = Member<BoardType>(message, "type");
  const auto friends = Member<std::vector<std::string>>(message, "friends");
  // The type comes from the message as sent, so it has to be checked before the boards use it.
  if (type < BoardType::World || type > BoardType::LastWeek) throw JsonError("type: no such board");
  Emit("leader_board", [&](Json& answer) {
    boards_.Write(answer, type, *session_.account, friends, WallClock().Now());
  });
}

void LocalServer::GiftCode(const Json& message) {
  Account& account = *session_.account;
  const std::string code = Normalised(Member<std::string>(message, "giftCode"));
  const Gift* const gift = giftCodes_.Find(code);
  std::optional<std::string> refusal;
  if (!gift) {
    refusal = "This gift code is not valid";
  } else if (std::count(account.redeemedCodes.begin(), account.redeemedCodes.end(), code) > 0) {
    refusal = "You have already used this code";
  } else {
    for (const auto& [name, amount] : *gift) account.progress.Add(name, amount);
    account.redeemedCodes.push_back(code);
    account.Overtake(account.Sequence());
  }
  Emit("gift_code", [&](Json& answer) {
    Put(answer, "giftCode", code);
    Put(answer, "msg", refusal);
    Put(answer, "status", refusal ? kFailure : kSuccess);
    // A refusal changes nothing, so only a success sends the record back.
    if (!refusal) AddUserInfo(answer);
  });
}

void LocalServer::WeekScore(const Json& message) {
  const int streak = Member<int>(message, "currWinStreak");
  // Only the best streak of the week counts: after 5, a 3 leaves it at 5. The client gets no
  // answer.
  int& best = session_.account->weekScores[ThisWeek()];
  best = std::max(best, streak);
}

// Finds the earliest finished week after the last paid one in which the account scored and reached
// a listed rank. A week with a lower place is passed over.
std::optional<LocalServer::Prize> LocalServer::OldestUnpaidPrize() const {
  const Account& account = *session_.account;
  std::optional<Prize> oldest;
  for (const auto& [week, score] : account.weekScores) {
    // With week 2900 paid and 2905 running, scores in 2901, 2903 and 2905 leave 2901 and 2903 to
    // look at. The running week has no final rank yet.
    if (score <= 0 || week <= account.lastPaidWeek || week >= ThisWeek()) continue;
    // This makes the result independent of the order of the scores, and saves ranking a week that
    // cannot win.
    if (oldest && oldest->week < week) continue;
    const int rank = boards_.FinalRank(account, week);
    if (rank <= Boards::kListedRanks) oldest = Prize{week, rank};
  }
  return oldest;
}

void LocalServer::AnnouncePrize() {
  if (!session_.started) return;
  const auto prize = OldestUnpaidPrize();
  // This runs after each batch, so without the comparison the news would repeat until the client
  // claims.
  if (!prize || prize->week == session_.announcedWeek) return;
  session_.announcedWeek = prize->week;
  Emit("week_reward", [&](Json& news) {
    Put(news, "rank", prize->rank);
    Put(news, "type", kWeekScorePrize);
  });
}

// The client grants the prize itself, by the rank that was announced.
void LocalServer::Claim() {
  const auto prize = OldestUnpaidPrize();
  // Prizes are paid oldest first, so moving this mark forward skips no week that still has one.
  if (prize) session_.account->lastPaidWeek = prize->week;
  Emit("claim", [&](Json& answer) {
    Put(answer, "status", prize ? kSuccess : kFailure);
    Put(answer, "type", kWeekScorePrize);
  });
}

void LocalServer::Emit(std::string_view event, const std::function<void(Json&)>& fill) {
  output_(socket_io::EncodeEvent(event, fill));
}

void LocalServer::EmitAccount(std::string_view event) {
  Emit(event, [this](Json& answer) {
    Put(answer, "accessToken", session_.token);
    AddUserInfo(answer);
  });
}

void LocalServer::AddUserInfo(Json& message) const {
  // Callers must have settled the account, as it is not checked here.
  const Account& account = *session_.account;
  WriteUserInfo(json::AddMember(message, "userInfo"), account.identity, account.progress,
                account.weekScores, ThisWeek());
}

}  // namespace pellora::local_server
