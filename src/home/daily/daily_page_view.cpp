/*
 * Builds the page's object tree and fills the handles that the page's other methods use. Texts
 * that depend on the config, the player or the selected day are created without their content,
 * which `ShowTerms`, `dayUpdated` and `RefreshButtonPlay` set later.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/daily/daily_page.h"
#include "home/daily/daily_steps.h"

namespace pellora {

void DailyPage::Build() {
  BG = kit::Background(object(), "BG", "daily/backdrop");

  Object& header = kit::Picture(object(), "header", "daily/header", {.at = {0, 444}}).object();
  kit::Title(header, "title",
             {.text = "Daily Puzzles",
              .at = {0, -30},
              .size = {340, 72},
              .fontSize = 54,
              .outline = palette::kNeutral.lip});
  kit::Sparkle(header.AddChild("sparkle"), {620, 130});

  // Holds all that a locked page hides. `ShowTerms` shows either this or the lock panel, so the
  // panel is built on the page itself and not in here.
  content_ = object().AddChild("content", Stretched());
  steps_ = content_->AddChild("DailySteps", {{0, 296}, {668, 144}}).Add<DailySteps>();
  monthCalendar = content_->AddChild("MonthCalendar", {.at = {0, -76}}).Add<MonthCalendar>(*this);
  TakeDayColors(MonthCalendarStyle::Of(monthCalendar->current_UiStyle));
  // The footer comes from `MonthCalendar::BuildFooter` and is found by its name, so the calendar
  // has to be added first and the name kept.
  BuildWinRewards(*monthCalendar->object().Find("Footer"));
  BuildPlayButtons();
  BuildLock(object());
}

// `GetTextColor` reads these, so they have to be set before the calendar first draws its days.
// `selectedColor` is not part of the preset and keeps its default.
void DailyPage::TakeDayColors(const MonthCalendarStyle& style) {
  pastColor = style.color_dayTextLocked;
  futureColor = style.color_dayTextFeature;
  completedColor = style.color_dayTextCompleted;
  bubbleColor = style.color_bubbleSelectionMarker;
  unlockColor = style.color_dayTextUnlocked;
}

// Shares the footer with the calendar's own labels: `current` sits right under the weekday, at the
// same x of -146, and the prize takes the right side.
void DailyPage::BuildWinRewards(Object& footer) {
  current =
      kit::Caption(footer, "current",
                   {.at = {-146, -10}, .size = {200, 36}, .fontSize = 28, .align = Align::Left});
  Object& prize = kit::Row(footer, "prize", {{160, 1}, {300, 56}}, 8);
  kit::Body(prize, "caption", {.text = "Prize", .fontSize = 24}).style.wrap = false;
  kit::Picture(prize, "coin", "icons/coin", {.size = {44, 44}});
  rewardCoin = kit::Caption(prize, "rewardCoin", {});
  kit::Picture(prize, "diamond", "icons/diamond", {.size = {44, 44}});
  rewardDiamond = kit::Caption(prize, "rewardDiamond", {});
}

// All the buttons share one line, and the single one overlaps the pair, so `RefreshButtonPlay`
// must never show both. The halves are 316 wide at -168 and 168, which covers -326 to -10 and 10
// to 326, with a gap of 20 between them.
void DailyPage::BuildPlayButtons() {
  constexpr Vec2 kHalfSize{316, 94};
  Object& line = content_->AddChild("playButtons", {.at = {0, -432}});
  btnPlay = kit::Button(line, "btnPlay", {.label = "Play", .size = {380, 94}});
  btnPlayAds = kit::Button(line, "btnPlayAds",
                           {.label = "Play",
                            .icon = "icons/video",
                            .tone = Tone::Neutral,
                            .at = {-168, 0},
                            .size = kHalfSize});
  btnPlayCoin = kit::Button(
      line, "btnPlayCoin",
      {.label = "Play", .icon = "icons/coin", .amount = "", .at = {168, 0}, .size = kHalfSize});
  Object& pill = kit::Picture(line, "notice", "ui/pill", {{0, 4}, {440, 56}}).object();
  // `RefreshButtonPlay` hides the notice through this text's parent, so the text must stay a
  // direct child of the pill.
  notice_ = kit::Caption(pill, "text", {.size = {400, 48}, .color = kWhite});
}

void DailyPage::BuildLock(Object& parent) {
  lockDailyQuest =
      kit::Picture(parent, "lockDailyQuest", "ui/panel", {{0, 16}, {620, 620}}).object();
  kit::Halo(*lockDailyQuest, "halo", {0, 84}, 440);
  kit::Picture(*lockDailyQuest, "calendar", "daily/locked", {.at = {0, 84}});
  txtUnlockDailyPuzzle = kit::Body(*lockDailyQuest, "txtUnlockDailyPuzzle",
                                   {.at = {0, -170}, .size = {520, 120}, .fontSize = 40});
}

}  // namespace pellora
