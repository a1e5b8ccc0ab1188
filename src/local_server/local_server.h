#pragma once

#include "local_server/account_store.h"
#include "local_server/boards.h"
#include "platform/files/json_lines_file.h"

namespace pellora::local_server {

/// The game server's side of the protocol, for one client at a time. See docs/server.md.
class LocalServer {
 public:
  /// Takes a frame for the client.
  using Output = std::function<void(std::string)>;

  /// Keeps its files in `folder`. New players are from `country`, or from the default one when that
  /// is empty. Throws `std::runtime_error` when the folder or the shipped data cannot be used.
  LocalServer(const std::string& folder, std::string country, Output output);

  /// Greets a new client, in place of any earlier one.
  void Accept();

  /// Takes all that the client has sent since the last call. What that changes is stored before
  /// this returns. A bad frame is logged and dropped.
  void Receive(std::vector<std::string> frames);

 private:
  /// Amounts to add, by member of the user record.
  using Gift = OrderedMap<std::string, int>;

  struct Prize {
    int week;
    int rank;
  };

  struct Session {
    Account* account = nullptr;
    std::string token;
    bool started = false;
    int announcedWeek = 0;
  };

  void Act(const std::string& frame);
  void Dispatch(const std::string& event, const Json& message);
  void UpdateUser(const Json& message);
  void InitSession(const Json& message);
  void Log(const Json& message);
  void UpdateResource(const Json& message);
  void SocialLogin(const Json& message);
  void SocialLogout();
  void LeaderBoard(const Json& message);
  void GiftCode(const Json& message);
  void WeekScore(const Json& message);
  void Claim();

  void OpenAccount(const Json& update, const Progress& progress);
  Identity NewIdentity(const Json& update);
  std::string NewToken();
  std::optional<Prize> OldestUnpaidPrize() const;
  void AnnouncePrize();

  void Emit(std::string_view event, const std::function<void(Json&)>& fill);
  void EmitAccount(std::string_view event);
  void AddUserInfo(Json& message) const;

  AccountStore accounts_;
  Boards boards_;
  OrderedMap<std::string, Gift> giftCodes_;
  JsonLinesFile eventLog_;
  std::string country_;
  Output output_;
  Session session_;
  int sessionCount_ = 0;
};

}  // namespace pellora::local_server
