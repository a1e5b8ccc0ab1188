/*
 * Keeps the selected day and draws its month into a fixed set of slots that are reused for each
 * month. Taps on days, the arrows and the today button all end in `Show`, which stores the day,
 * redraws and then tells the page through the delegate for that kind of change. Colours and the
 * right to select come from `DailyPage`.
 */
#include "home/daily/month_calendar.h"

#include <iterator>

#include "engine/text/localization.h"
#include "home/daily/daily_page.h"

namespace pellora {
namespace {

constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
constexpr const char* kWeekdays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

constexpr float kFuturePlateOpacity = 0.4f;

// `DayOfWeek` counts from 0 for Sunday, so Sunday gives (0 + 6) % 7 = 6 and Monday gives 0.
int DaysSinceMonday(Date date) { return (date.DayOfWeek() + 6) % 7; }

}  // namespace

MonthCalendar::TimeObj::TimeObj(Date date)
    : Date(date),
      totalDays(date.DaysInMonth()),
      dayOfWeek(kWeekdays[DaysSinceMonday(date)]),
      dayOffset(DaysSinceMonday({date.year, date.month, 1})) {}

std::string MonthCalendar::getMonthStringFromNumber(int month) {
  return month >= 1 && month <= std::ssize(kMonths) ? Localize(kMonths[month - 1]) : "";
}

void MonthCalendar::initMonthCalendar() {
  btn_nextMonth->onClick.Subscribe(*this, [this] { TurnMonth(1); });
  btn_prevMonth->onClick.Subscribe(*this, [this] { TurnMonth(-1); });
  btn_calendar->onClick.Subscribe(*this, [this] { ReturnToToday(); });
  for (int slot = 0; slot < max_day_slots; ++slot) {
    slots_[slot].button->onClick.Subscribe(*this, [this, slot] { SelectSlot(slot); });
  }
  MonthCalendarStyle::changeUIStyle(current_UiStyle, object());
  ReturnToToday();
}

void MonthCalendar::refreshCalendar() {
  updateCalendar();
  markSelectionDay();
}

void MonthCalendar::updateCalendar() {
  for (int slot = 0; slot < max_day_slots; ++slot) DrawSlot(slot);
  label_year->SetText(std::to_string(currentTime.year));
  label_month->SetText(getMonthStringFromNumber(currentTime.month));
}

// Must follow `updateCalendar`, which clears the circles. Turning the month selects its 1st, which
// may be completed or still to come; it then gets no circle, but the labels below still name it.
void MonthCalendar::markSelectionDay() {
  if (DailyPage::CanSelect(currentTime)) {
    // In a month that starts on a Wednesday the offset is 2, so the 15th is in slot 16. The
    // largest result is 6 + 31 - 1 = 36, the last slot.
    const Slot& parts = slots_[currentTime.dayOffset + currentTime.day - 1];
    parts.circle->SetEnabled(true);
    parts.circle->color = page_.bubbleColor;
    parts.number->color = page_.GetTextColor(currentTime, /*selected=*/true);
  }
  label_dayOfWeek->SetText(Localize(currentTime.dayOfWeek));
  label_dayNumber->SetText(std::to_string(currentTime.day));
}

// The reverse of the index in `markSelectionDay`: slot 16 with an offset of 2 gives the 15th. The
// day may come out below 1 or past the month's end, which `DrawSlot` checks.
Date MonthCalendar::DateIn(int slot) const {
  return {currentTime.year, currentTime.month, slot + 1 - currentTime.dayOffset};
}

void MonthCalendar::DrawSlot(int slot) {
  const Slot& parts = slots_[slot];
  const Date date = DateIn(slot);
  const bool exists = date.day >= 1 && date.day <= currentTime.totalDays;
  parts.plate->SetActive(exists);
  parts.button->SetActive(exists);
  if (!exists) return;

  // Slots carry over from the month shown before, so each state is set both ways.
  parts.circle->SetEnabled(false);
  parts.number->SetText(std::to_string(date.day));
  parts.number->color = page_.GetTextColor(date, /*selected=*/false);
  parts.doneMark->SetActive(DailyPage::IsCompleted(date));
  parts.plate->opacity = date > WallClock().Today() ? kFuturePlateOpacity : 1;
}

void MonthCalendar::SelectSlot(int slot) {
  if (DailyPage::CanSelect(DateIn(slot))) Show(DateIn(slot), delegate_ondayselected);
}

void MonthCalendar::TurnMonth(int months) {
  // Starts from the 1st, a day that each month has; the 31st would have no match in a shorter one.
  Show(Date{currentTime.year, currentTime.month, 1}.AddMonths(months), delegate_onmonthchanged);
}

void MonthCalendar::ReturnToToday() { Show(WallClock().Today(), delegate_onnowday); }

void MonthCalendar::Show(Date date, const Delegate& changed) {
  // Set before the redraw and the callback, since both read `currentTime`.
  currentTime = TimeObj(date);
  refreshCalendar();
  if (changed) changed(currentTime);
}

}  // namespace pellora
