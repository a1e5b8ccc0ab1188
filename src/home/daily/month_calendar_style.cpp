#include "home/daily/month_calendar_style.h"

#include <utility>

#include "engine/ui/graphic.h"
#include "foundation/kit/palette.h"

namespace pellora {
namespace {

struct Preset {
  Color main;
  Color accent;
  Color paper;
};

/// In the order of `COLORS_TYPE`.
constexpr Preset kPresets[] = {
    {Color::Hex(0x007071), Color::Hex(0x2FC4A5), Color::Hex(0xF1FFFA)},
    {Color::Hex(0xFF5D6C), Color::Hex(0xFFB62E), palette::kPaper},
    {palette::kReward.main, palette::kGo.main, palette::kPaper},
    {palette::kNeutral.main, palette::kWarn.main, kWhite},
};

MonthCalendarStyle StyleOf(const Preset& preset) {
  return {.color_header = preset.main,
          .color_subheader = Lerp(preset.main, preset.paper, 0.78f),
          .color_body = preset.paper,
          .color_footer = Lerp(preset.accent, preset.paper, 0.7f),
          .color_year = preset.paper,
          .color_month = kWhite,
          .color_day = palette::kInk,
          .color_dayOfWeek = palette::kInk,
          .color_ButtonRight = preset.accent,
          .color_ButtonLeft = preset.accent,
          .color_Home = preset.accent};
}

}  // namespace

void MonthCalendarStyle::changeUIStyle(COLORS_TYPE style, const Object& calendar) {
  const MonthCalendarStyle colors = StyleOf(kPresets[static_cast<int>(style)]);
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
                                                 {"Calendar_Btn", colors.color_Home}};
  for (const auto& [name, color] : parts) calendar.Find(name)->Get<Graphic>()->color = color;
}

}  // namespace pellora
