#pragma once

#include "engine/scene/object.h"
#include "platform/engine_names.h"

namespace pellora {

/// The colours of a calendar.
struct MonthCalendarStyle {
  enum class COLORS_TYPE { GREEN_SEA, RED_CARPET, ORANGE_JUICE, GOOGLE_MATERIAL };

  Color color_header;
  Color color_subheader;
  Color color_body;
  Color color_footer;
  Color color_plate;           ///< The tint of the plate under each day.
  Color color_dayTextNormal;   ///< The weekdays over the columns.
  Color color_dayTextLocked;   ///< A missed day.
  Color color_dayTextFeature;  ///< A day that is yet to come.
  Color color_dayTextCompleted;
  Color color_dayTextUnlocked;
  Color color_bubbleSelectionMarker;
  Color color_year;
  Color color_month;
  Color color_day;
  Color color_dayOfWeek;
  Color color_ButtonRight;
  Color color_ButtonLeft;
  Color color_Home;

  static MonthCalendarStyle Of(COLORS_TYPE style);

  /// Colours the parts of `calendar`, which it finds by their names, in a preset. The days' numbers
  /// change with their states, and are left to the daily page.
  static void changeUIStyle(COLORS_TYPE style, Object& calendar);
};

}  // namespace pellora
