/*
 * Builds the objects behind a track: its points, its lines and the row that holds them. The track
 * works out all positions from its object's width and `total`, so the same code serves tracks of
 * different lengths. Points and lines are added in step, which keeps equal positions in the two
 * lists together.
 */
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "level_screen/streak/fortune_track.h"

namespace pellora {
namespace {

constexpr float kPointDiameter = 69;

/// How far the ends of a line reach under the points that it joins.
constexpr float kLineOverlap = 10;

}  // namespace

void FortunePathPoint::Build() {
  toolTip = kit::Picture(object(), "toolTip", "streak/hint", {.at = {0, 88}}).object();
  // The chest is a child of the hint, so Setup hides both by switching off `toolTip` alone.
  skeleton = toolTip->AddChild("skeleton", {.at = {0, 5}, .size = {70, 64}}).Add<Rig>("rigs/chest");
  skeleton->SetSkin(ChestType::FortuneChest);

  kit::Picture(object(), "socket", "streak/point");
  streakPoint = kit::Picture(object(), "streakPoint", "streak/point_reached");
  txtStep = kit::Title(object(), "txtStep",
                       {.at = {0, 3}, .size = {54, 46}, .fontSize = 32, .outline = palette::kInk});
}

void FortuneLine::Build() {
  kit::Picture(object(), "groove", "streak/line", Stretched()).fit = Image::Fit::Stretch;
  fill = kit::Picture(object(), "fill", "streak/line_fill", Stretched());
  fill->fit = Image::Fit::Stretch;
}

void FortuneTrack::Build() {
  const float width = object().Size().x;
  const float pitch = width / static_cast<float>(total);
  const float start = -width / 2;
  // The gap between two points, plus an overlap at each end. A width of 564 with 6 points gives a
  // pitch of 94 and a line of 94 - 69 + 20 = 45.
  const Vec2 lineSize{pitch - kPointDiameter + 2 * kLineOverlap, 26};

  // The lines get a group of their own, added ahead of the points, because their ends are meant to
  // lie under them.
  Object& groupLine = object().AddChild("groupLine", Stretched());
  kit::Picture(object(), "start", "streak/start", {.at = {start, 12}});
  Object& groupPoint = object().AddChild("groupPoint", Stretched());
  for (int i = 0; i < total; ++i) {
    // The flame takes the left edge, so point 0 stands one pitch in and the last one on the right
    // edge: for 564 and 6 points, from -188 to 282. Each line is centred half a pitch before its
    // point.
    const float x = start + pitch * static_cast<float>(i + 1);
    const std::string number = std::to_string(i);
    fortuneLines.push_back(
        groupLine.AddChild("line" + number, {{x - pitch / 2, 1}, lineSize}).Add<FortuneLine>());
    fortunePathPoints.push_back(
        groupPoint.AddChild("point" + number, {{x, 0}, {kPointDiameter, kPointDiameter}})
            .Add<FortunePathPoint>());
  }
}

}  // namespace pellora
