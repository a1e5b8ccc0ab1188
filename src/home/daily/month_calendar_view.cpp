/*
 * Builds the calendar's objects: a sheet of day slots in seven columns, the header with the month
 * and its arrows, and the footer for the selected day. `BuildDays` fills `slots_`, which the
 * drawing code then indexes by day. Many object names matter here, because `changeUIStyle` colours
 * parts by name and the daily page looks up the footer.
 */
#include "foundation/kit/kit.h"
#include "home/daily/month_calendar.h"

namespace pellora {
namespace {

constexpr int kColumns = 7;
constexpr Vec2 kCell{90, 66};
constexpr const char* kColumnNames[kColumns] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// `kColumns / 2` is a whole 3, so column 3 is at 0 and the outer ones at -270 and 270. Columns may
// be fractions, which places a part between two of them.
float ColumnX(float column) { return (column - kColumns / 2) * kCell.x; }

/// In the calendar's body.
Vec2 CellCentre(float column, int row) { return {ColumnX(column), (2.5f - row) * kCell.y}; }

Button& AddArrow(Object& header, std::string name, std::string_view icon, float x) {
  Object& key = kit::Picture(header, std::move(name), "daily/key", {{x, -2}, {76, 64}}).object();
  kit::Picture(key, "icon", icon, {{0, 3}, {42, 42}});
  Button& button = kit::MakeButton(key);
  // Lets quick taps in a row each turn a month.
  button.allowsDoubleTaps = true;
  return button;
}

}  // namespace

void MonthCalendar::Build() {
  kit::Picture(object(), "pad", "daily/pad", {.at = {0, -4}});
  BuildDays();
  BuildHeader();
  BuildFooter();
}

void MonthCalendar::BuildHeader() {
  Object& names = kit::Picture(object(), "SubHeader", "daily/weekdays", {.at = {0, 190}}).object();
  for (int column = 0; column < kColumns; ++column) {
    // Placed by the same `ColumnX` as the day cells, so that each name stays over its column.
    kit::Caption(names, "weekday",
                 {.text = kColumnNames[column],
                  .at = {ColumnX(column), 0},
                  .size = {80, 34},
                  .fontSize = 23});
  }

  Object& header = kit::Picture(object(), "Header", "daily/binding", {.at = {0, 248}}).object();
  kit::Picture(header, "rings", "daily/rings", {.at = {0, 38}});
  Object& date = kit::Row(header, "LabelDate", {{0, -4}, {340, 64}});
  label_month = kit::Title(date, "Month", {.fontSize = 42, .outline = palette::kWarn.lip});
  label_year = kit::Title(date, "Year", {.fontSize = 42, .outline = palette::kWarn.lip});
  btn_prevMonth = AddArrow(header, "Left_btn", "icons/arrow_left", -272);
  btn_nextMonth = AddArrow(header, "Right_btn", "icons/arrow_right", 272);
}

void MonthCalendar::BuildDays() {
  Object& body = kit::Picture(object(), "Body", "daily/sheet", {.at = {0, -30}}).object();
  for (int slot = 0; slot < max_day_slots; ++slot) {
    // Fills row by row: slot 16 is column 2 of row 2, centred at (-90, 33). The 37 slots take six
    // rows, and the last row holds only two.
    const Vec2 centre = CellCentre(slot % kColumns, slot / kColumns);
    Slot& parts = slots_[slot];
    // The plate lies beside the cell, not above it in the tree, so fading it for a future day
    // leaves the number at full strength. It also means that `DrawSlot` has to hide the plate and
    // the button separately.
    parts.plate = kit::Picture(body, "plate", "daily/day", {.at = centre}).object();
    parts.circle =
        kit::Picture(body, "Slot_" + std::to_string(slot + 1), "img/Circle", {centre, kCell});
    // The circle's object carries the number, the mark and the button. That is why the circle is
    // switched off as an image: deactivating its object would take the whole day with it.
    Object& cell = parts.circle->object();
    parts.number = kit::Caption(cell, "number", {.at = {0, 1}, .size = {56, 48}});
    parts.doneMark = kit::Picture(cell, "doneMark", "daily/done", {.at = {29, 16}}).object();
    parts.button = kit::MakeButton(cell);
  }

  // No month reaches this far into the last row.
  Object& today =
      kit::Picture(body, "Calendar_Btn", "daily/key", {CellCentre(5.5f, 5), {172, 64}}).object();
  kit::Title(today, "label",
             {.text = "Today",
              .at = {0, 4},
              .size = {140, 46},
              .fontSize = 30,
              .outline = palette::kReward.lip});
  btn_calendar = kit::MakeButton(today);
}

// Leaves the space below the weekday and the right side free for the date and the prize, which
// `DailyPage::BuildWinRewards` adds.
void MonthCalendar::BuildFooter() {
  Object& footer = kit::Picture(object(), "Footer", "daily/foot", {.at = {0, -264}}).object();
  Object& leaf = kit::Picture(footer, "leaf", "daily/leaf", {.at = {-282, 1}}).object();
  label_dayNumber =
      kit::Caption(leaf, "Day_Title2", {.at = {0, -6}, .size = {42, 36}, .fontSize = 27});
  label_dayOfWeek =
      kit::Body(footer, "Day_Title1",
                {.at = {-146, 16}, .size = {200, 28}, .fontSize = 20, .align = Align::Left});
}

}  // namespace pellora
