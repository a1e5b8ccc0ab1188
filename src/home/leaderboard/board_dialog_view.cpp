/*
 * Builds the two tabbed leaderboard dialogs from one shared frame. Each Build must call BuildBoard
 * first, since that makes the tab bar and the scroll view which AddTab then fills. Every tab
 * passes through Adopt, which gives it the shared scroll view, makes its button, records both in
 * pages_ and shares out the bar's width again.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/leaderboard/board_dialog.h"

namespace pellora {
namespace {

constexpr float kPanelWidth = 680;
constexpr float kTabHeight = 76;
constexpr float kTabGap = 6;

}  // namespace

void DialogLeaderboard::Build() {
  BuildBoard({.title = "Leaderboard",
              .banner = "leaderboard/banner_podium",
              .motto = "Last week's best win streaks"});
  AddTab<LeaderboardWorld>("worldTab", "btnWorld", "World");
  AddTab<LeaderboardCountry>("countryTab", "btnCountry", "Country");
  AddTab<LeaderboardFriends>("friendTab", "btnFriends", "Friends");
}

void DialogFortunePathLeaderBoard::Build() {
  Object& panel = BuildBoard({.title = "Weekly Race",
                              .banner = "leaderboard/banner_streak",
                              .motto = "Win in a row to reach the top!"});
  AddTab<WeekScoreTab>("thisWeekTab", "btnThisWeek", "This Week", /*isThisWeekTab=*/true);
  AddTab<WeekScoreTab>("lastWeekTab", "btnLastWeek", "Last Week", /*isThisWeekTab=*/false);
  btnInfo = kit::RoundButton(
      panel, "btnInfo",
      {.icon = "icons/info", .at = {24, -22}, .size = 80, .anchor = anchor::kTopLeft});
}

Object& BoardDialog::BuildBoard(const Looks& looks) {
  Object& panel = BuildFrame({.title = looks.title, .size = {kPanelWidth, 0}});
  panel.Place({.at = {0, -20}, .size = {kPanelWidth, -80}, .anchor = {{0.5f, 0}, {0.5f, 1}}});

  Object& banner =
      kit::Picture(panel, "banner", looks.banner, {.at = {0, -160}, .anchor = anchor::kTop})
          .object();
  kit::Sparkle(banner.AddChild("sparkle", {.at = {-160, 0}}), {240, 130});
  Text& motto = kit::Title(
      banner, "motto", {.text = looks.motto, .at = {140, -20}, .size = {290, 104}, .fontSize = 38});
  motto.style.wrap = true;

  tabBar_ = kit::Row(panel, "tabs",
                     {{0, -294}, {LeaderboardItem::kSize.x, kTabHeight}, anchor::kTop}, kTabGap);

  Object& list = kit::Picture(panel, "list", "ui/inset", Stretched({30, 338, 30, 44})).object();
  scroll_ = list.AddChild("scrollRect", Stretched({0, 6, 0, 4})).Add<ScrollView>();
  return panel;
}

void BoardDialog::Adopt(BoardTab& tab, std::string buttonName, const std::string& label) {
  // Has to be set before the tab is shown, as its OnEnable makes itself the content of this view.
  tab.scrollRect = scroll_;
  pages_.push_back({kit::Tab(*tabBar_, std::move(buttonName), label, {}), tab});
  // Adding one gap to the width makes up for the last button having none after it. For a bar 600
  // wide and three tabs, share is 606 / 3 = 202 and each button 196, and 3 * 196 + 2 * 6 = 600.
  const float share = (tabBar_->sizeDelta.x + kTabGap) / static_cast<float>(pages_.size());
  for (const Page& page : pages_) page.button->object().sizeDelta = {share - kTabGap, kTabHeight};
  // Repeated for each tab added, which also hides the new one unless it is the first.
  Select(0);
}

}  // namespace pellora
