/*
 * Asks the server for a leaderboard when a tab is shown and lays the answer out as pooled rows.
 * OnEnable claims the shared scroll view and calls Request, which leads to Send; the reply arrives
 * later in OnLeaderBoard and goes on to Fill if it belongs to this tab. Rows stay in items while
 * the tab is hidden, so on its return the old board is seen until the new one comes.
 */
#include "home/leaderboard/board_tab.h"

#include "engine/core/context.h"
#include "engine/text/localization.h"
#include "foundation/kit/kit.h"
#include "foundation/pools/pool_manager.h"
#include "platform/social/social_network.h"
#include "state/controller/game_controller.h"
#include "state/network/connection_manager.h"

namespace pellora {
namespace {

constexpr float kRowGap = 4;
constexpr float kRowPitch = LeaderboardItem::kSize.y + kRowGap;

PoolLeaderboardItem& Pool() { return *PoolManager::Instance->poolLeaderboardItem; }

}  // namespace

void BoardTab::Build() {
  Object& empty = object().AddChild("empty", {.at = {0, -300}, .anchor = anchor::kTop});
  kit::Picture(empty, "picture", "leaderboard/empty_podium", {.at = {0, 70}});
  notice_ = kit::Body(empty, "notice", {.at = {0, -80}, .size = {500, 90}});
}

void BoardTab::OnEnable() {
  scrollRect->SetContent(object());
  ShowNotice(ConnectionManager::WhyOffline().value_or("Loading..."));
  Request();
}

void BoardTab::OnDisable() {
  if (ConnectionManager::Instance) ConnectionManager::Instance->UnRegister(*this);
}

void BoardTab::Send(std::optional<std::vector<std::string>> friends) {
  if (!ConnectionManager::Instance) return;
  // Registered before the request goes out, so the reply cannot come with nobody to take it.
  ConnectionManager::Instance->Register(*this, &BoardTab::OnLeaderBoard);
  ConnectionManager::Instance->Send(CSLeaderBoard{.type = type_, .friends = std::move(friends)});
}

void BoardTab::OnLeaderBoard(const SCLeaderBoard& board) {
  if (board.userInfos && board.type == type_) Fill(board);
}

void BoardTab::Fill(const SCLeaderBoard& board) {
  const std::size_t count = std::min(board.userInfos->size(), kMostRows);
  // With 30 rows on show, an answer of 30 reuses them, while one of 50 hands all 30 back and takes
  // 50 afresh.
  if (items.size() != count) FreeRows();
  while (items.size() < count) AddRow();
  object().sizeDelta.y = static_cast<float>(count) * kRowPitch + kRowGap;

  for (std::size_t i = 0; i < count; ++i) {
    items[i]->Setup(RankInfo((*board.userInfos)[i]), ShowsThisWeek());
  }
  // The list of rows is final by now, so this shows the text for an empty board and hides it
  // otherwise.
  ShowNotice("Nobody is on this board yet.");
}

void BoardTab::AddRow() {
  LeaderboardItem& item = Pool().Obtain(&object(), /*active=*/true);
  Object& row = item.object();
  // A pooled row may still carry the scale and rotation of its last use, so both are reset.
  row.SetScale(1);
  row.rotation = 0;
  row.Place({.at = {0, -kRowGap - static_cast<float>(items.size()) * kRowPitch},
             .size = LeaderboardItem::kSize,
             .anchor = anchor::kTop,
             .pivot = {0.5f, 1}});
  items.emplace_back(item);
}

void BoardTab::FreeRows() {
  for (const auto& item : std::exchange(items, {})) Pool().Free(*item);
}

void BoardTab::ShowNotice(const std::string& text) {
  notice_->SetText(Localize(text));
  notice_->object().Parent()->SetActive(items.empty());
}

void LeaderboardFriends::Request() {
  GameController& game = *GameController::Instance;
  // Without a login the list is sent as it is, even if empty.
  if (!Service<SocialNetwork>().IsLoggedIn() || !game.friends.empty()) return Send(game.friends);
  // The app controller asks, and outlives this scene.
  game.RequestListFriend([tab = Handle<LeaderboardFriends>(*this), &game] {
    if (tab) tab->Send(game.friends);
  });
}

void WeekScoreTab::OnLeaderBoard(const SCLeaderBoard& board) {
  if (!board.userInfos || (board.type == CSLeaderBoard::THIS_WEEK) != ShowsThisWeek()) return;
  FreeRows();
  Fill(board);
}

}  // namespace pellora
