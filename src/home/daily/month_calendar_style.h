#pragma once

#include "engine/scene/object.h"
#include "platform/engine_names.h"

namespace pellora {

/// The colours of a calendar's frame. Those of its days come from the daily page.
struct MonthCalendarStyle {
  enum class COLORS_TYPE { GREEN_SEA, RED_CARPET, ORANGE_JUICE, GOOGLE_MATERIAL };

  Color color_header;
  Color color_subheader;
  Color color_body;
  Color color_footer;
  Color color_year;
  Color color_month;
  Color color_day;
  Color color_dayOfWeek;
  Color color_ButtonRight;
  Color color_ButtonLeft;
  Color color_Home;

  /// Colours the parts of `calendar`, which it finds by their names, in a preset.
  static void changeUIStyle(COLORS_TYPE style, const Object& calendar);
};

}  // namespace pellora
