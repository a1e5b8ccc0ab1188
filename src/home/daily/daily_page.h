#pragma once

#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/daily/month_calendar.h"

namespace pellora {

class DailySteps;

/// The page of daily puzzles, one for each day. Today's is free; a missed day is unlocked for coins
/// or for an ad.
class DailyPage : public Component {
 public:
  /// The first one.
  static inline Handle<DailyPage> Instance;

  // The colours of the days' numbers, which `Build` matches to the calendar's preset.
  Color selectedColor = kWhite;
  Color pastColor;
  Color futureColor;
  Color completedColor;
  Color bubbleColor;  ///< Today, and the circle of the selected day.
  Color unlockColor;

  static bool IsCompleted(Date date);

  /// Whether the day has come, and its puzzle is still to be won.
  static bool CanSelect(Date date);

  Color GetTextColor(Date time, bool selected) const;

 private:
  void Build() override;
  void TakeDayColors(const MonthCalendarStyle& style);
  void BuildWinRewards(Object& footer);
  void BuildPlayButtons();
  void BuildLock(Object& parent);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void ShowTerms();
  void RefreshButtonPlay();

  // The calendar's callbacks. Turning the month, or back to today, selects another day too.
  void dayUpdated(const MonthCalendar::TimeObj& time);
  void monthUpdated(const MonthCalendar::TimeObj& time) { dayUpdated(time); }
  void backHome(const MonthCalendar::TimeObj& time) { dayUpdated(time); }

  /// Whether the page is the current one, with nothing in front of it.
  static bool IsInView();
  void Arrive();

  /// Has the button act on the selected day, as long as it is still the button for that day.
  void Wire(Button& button, void (DailyPage::*action)(Date));
  void Play(Date date);
  void UnlockWithCoins(Date date);
  void UnlockWithAd(Date date);
  void UnlockAndPlay(Date date);

  Handle<MonthCalendar> monthCalendar;
  Handle<Button> btnPlay;
  Handle<Button> btnPlayAds;
  Handle<Button> btnPlayCoin;
  Handle<Image> BG;
  Handle<Object> lockDailyQuest;
  Handle<Text> txtUnlockDailyPuzzle;
  Handle<Text> current;
  Handle<Text> rewardCoin;
  Handle<Text> rewardDiamond;

  Handle<Object> content_;
  Handle<DailySteps> steps_;

  /// Stands in for the play buttons on a day that has none.
  Handle<Text> notice_;
  Date today_;
  bool arrived_ = false;
};

}  // namespace pellora
