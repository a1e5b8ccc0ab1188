#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/daily/month_calendar_style.h"

namespace pellora {

class DailyPage;

/// A month of days, Monday to Sunday, one of which is selected. The daily page says which days can
/// be selected and what colour each takes.
class MonthCalendar : public Component {
 public:
  /// Enough for 31 days that start on a Sunday.
  static constexpr int max_day_slots = 37;

  /// A selected day, and the shape of its month.
  struct TimeObj : Date {
    explicit TimeObj(Date date = {});

    int totalDays;
    std::string dayOfWeek;  ///< In English.
    int dayOffset;          ///< The weekday of the month's first day, from 0 for Monday.
  };

  using Delegate = std::function<void(const TimeObj&)>;

  explicit MonthCalendar(const DailyPage& page) : page_(page) {}

  MonthCalendarStyle::COLORS_TYPE current_UiStyle = MonthCalendarStyle::COLORS_TYPE::RED_CARPET;
  TimeObj currentTime;
  Delegate delegate_ondayselected;
  Delegate delegate_onmonthchanged;
  Delegate delegate_onnowday;

  /// Wires the buttons, and shows today.
  void initMonthCalendar();

  /// Redraws the days, whose states may have changed.
  void refreshCalendar();
  void ReturnToToday();

  /// Localized; empty outside 1 to 12.
  static std::string getMonthStringFromNumber(int month);

 private:
  struct Slot {
    Handle<Object> plate;
    Handle<Button> button;
    Handle<Image> circle;
    Handle<Text> number;
    Handle<Object> doneMark;
  };

  void Build() override;
  void BuildHeader();
  void BuildDays();
  void BuildFooter();

  /// The day of the shown month in that slot. Blank slots give a day that the month does not have.
  Date DateIn(int slot) const;

  /// Draws the shown month and its name, with no day marked.
  void updateCalendar();
  void DrawSlot(int slot);
  void markSelectionDay();

  void SelectSlot(int slot);
  void TurnMonth(int months);
  void Show(Date date, const Delegate& changed);

  Handle<Button> btn_nextMonth;
  Handle<Button> btn_prevMonth;
  Handle<Button> btn_calendar;
  Handle<Text> label_year;
  Handle<Text> label_month;
  Handle<Text> label_dayOfWeek;
  Handle<Text> label_dayNumber;

  const DailyPage& page_;
  std::array<Slot, max_day_slots> slots_;
};

}  // namespace pellora
