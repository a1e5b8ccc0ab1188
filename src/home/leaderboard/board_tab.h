#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "home/leaderboard/leaderboard_item.h"
#include "state/network/client_messages.h"
#include "state/network/server_messages.h"

namespace pellora {

/// One board of the server: asks for it when shown, and lists the answer in rows from the pool,
/// which it keeps while hidden. Its object is the content of a scroll view that tabs share.
class BoardTab : public Component {
 public:
  /// A longer answer is cut short.
  static constexpr std::size_t kMostRows = 2000;

  /// `boardType` is that of `CSLeaderBoard`.
  explicit BoardTab(int boardType) : type_(boardType) {}

  virtual void OnLeaderBoard(const SCLeaderBoard& board);

  Handle<ScrollView> scrollRect;

 protected:
  /// Runs each time the tab is shown.
  virtual void Request() { Send({}); }

  /// Registers with the server client, until the tab is next hidden, and asks for the board.
  void Send(std::optional<std::vector<std::string>> friends);

  void FreeRows();

  /// Rewrites the rows where there are as many as before, and else takes new ones.
  void Fill(const SCLeaderBoard& board);

  bool ShowsThisWeek() const { return type_ == CSLeaderBoard::THIS_WEEK; }

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddRow();

  /// Stands in for the rows while there are none.
  void ShowNotice(const std::string& text);

  std::vector<Handle<LeaderboardItem>> items;
  int type_;
  Handle<Text> notice_;
};

class LeaderboardWorld final : public BoardTab {
 public:
  LeaderboardWorld() : BoardTab(CSLeaderBoard::TAB1) {}
};

class LeaderboardCountry final : public BoardTab {
 public:
  LeaderboardCountry() : BoardTab(CSLeaderBoard::TAB2) {}
};

class LeaderboardFriends final : public BoardTab {
 public:
  LeaderboardFriends() : BoardTab(CSLeaderBoard::TAB3) {}

 private:
  /// First asks the social network who the friends are, if that is not known yet.
  void Request() override;
};

/// The best win streaks of this week or of the last.
class WeekScoreTab final : public BoardTab {
 public:
  explicit WeekScoreTab(bool isThisWeekTab)
      : BoardTab(isThisWeekTab ? CSLeaderBoard::THIS_WEEK : CSLeaderBoard::LAST_WEEK) {}

  /// Last week's tab takes an answer of any type but this week's.
  void OnLeaderBoard(const SCLeaderBoard& board) override;
};

}  // namespace pellora
