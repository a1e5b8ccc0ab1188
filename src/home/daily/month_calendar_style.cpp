/*
 * Turns a small preset of base colours into the full set of a calendar's colours, and paints the
 * calendar's parts with it. `Of` only computes, so the daily page can take the day colours from
 * the same preset, while `changeUIStyle` applies the rest to graphics matched by object name.
 */
#include "home/daily/month_calendar_style.h"

#include <utility>

#include "engine/ui/graphic.h"
#include "foundation/kit/palette.h"

namespace pellora {
namespace {

/// A day's plate, and the inks that can be read on it.
struct DayInks {
  Color plate;
  Color locked;
  Color future;
  Color completed;
  Color unlocked;
  Color marker;
};

// Dark and strong inks for a white plate. The values follow the order of the fields in `DayInks`;
// as all are colours, a swapped pair would still compile.
constexpr DayInks kOnWhite{kWhite,
                           palette::kInk,
                           Color::Hex(0xC4AE8C),
                           Color::Hex(0x3A9A20),
                           Color::Hex(0xE8780C),
                           palette::kNeutral.main};
// For a dark plate the inks turn light, and the day still to come stays closest to the plate.
constexpr DayInks kOnSlate{
    Color::Hex(0x455A74), Color::Hex(0xAEBED2), Color::Hex(0x5E738C), palette::kGo.light, kWhite,
    palette::kReward.main};

struct Preset {
  // Fills the header, and tints the strip of weekdays.
  Color main;
  // The ink of the weekday names, which stand on the pale strip.
  Color shade;
  // Colours the arrows and the today button, and tints the footer.
  Color accent;
  // Colours the body and the year, and is what the pale parts are blended towards.
  Color paper;
  DayInks days;
};

/// In the order of `COLORS_TYPE`.
constexpr Preset kPresets[] = {
    {Color::Hex(0x007071), Color::Hex(0x004C4D), Color::Hex(0x2FC4A5), Color::Hex(0xF1FFFA),
     kOnWhite},
    {Color::Hex(0xFF5D6C), palette::kWarn.lip, Color::Hex(0xFFB62E), palette::kPaper, kOnWhite},
    {palette::kReward.main, palette::kReward.lip, palette::kGo.main, palette::kPaper, kOnWhite},
    {palette::kNeutral.main, palette::kNeutral.lip, palette::kWarn.main, kWhite, kOnSlate},
};

}  // namespace

MonthCalendarStyle MonthCalendarStyle::Of(COLORS_TYPE style) {
  const Preset& preset = kPresets[static_cast<int>(style)];
  return {.color_header = preset.main,
          .color_subheader = Lerp(preset.main, preset.paper, 0.78f),
          .color_body = preset.paper,
          .color_footer = Lerp(preset.accent, preset.paper, 0.7f),
          .color_plate = preset.days.plate,
          .color_dayTextNormal = preset.shade,
          .color_dayTextLocked = preset.days.locked,
          .color_dayTextFeature = preset.days.future,
          .color_dayTextCompleted = preset.days.completed,
          .color_dayTextUnlocked = preset.days.unlocked,
          .color_bubbleSelectionMarker = preset.days.marker,
          .color_year = preset.paper,
          .color_month = kWhite,
          .color_day = palette::kInk,
          .color_dayOfWeek = palette::kInk,
          .color_ButtonRight = preset.accent,
          .color_ButtonLeft = preset.accent,
          .color_Home = preset.accent};
}

void MonthCalendarStyle::changeUIStyle(COLORS_TYPE style, Object& calendar) {
  const MonthCalendarStyle colors = Of(style);
  // The names are those given in the calendar's `Build` methods. A part renamed there is no longer
  // matched and keeps the colour it was built with.
  const std::pair<const char*, Color> parts[] = {{"Header", colors.color_header},
                                                 {"SubHeader", colors.color_subheader},
                                                 {"Body", colors.color_body},
                                                 {"Footer", colors.color_footer},
                                                 {"Year", colors.color_year},
                                                 {"Month", colors.color_month},
                                                 {"Day_Title1", colors.color_dayOfWeek},
                                                 {"Day_Title2", colors.color_day},
                                                 {"Left_btn", colors.color_ButtonLeft},
                                                 {"Right_btn", colors.color_ButtonRight},
                                                 {"Calendar_Btn", colors.color_Home},
                                                 {"weekday", colors.color_dayTextNormal},
                                                 {"plate", colors.color_plate}};
  // Works on the graphics that exist at this moment, so the calendar has to be built first. One
  // name may match many: all the day plates and the seven weekdays are painted this way. Colours
  // are assigned, not blended, so another style can be applied on top.
  for (Graphic* graphic : calendar.GetAllInChildren<Graphic>()) {
    for (const auto& [name, color] : parts) {
      if (graphic->object().name == name) graphic->color = color;
    }
  }
}

}  // namespace pellora
