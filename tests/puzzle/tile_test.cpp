/*
 * Puts one row of three tiles through simulated time and checks the first of them at chosen
 * moments. One test follows a spin along its path and counts its two callbacks, the other follows
 * the growth of a pressed tile and counts its reorder requests and click reports.
 */
#include "puzzle/play_test.h"

namespace pellora {
namespace {

using support::IsAt;

class TileTest : public PlayTest {
 protected:
  TileTest() { Start({"#.#.#"}); }

  Tile& view() { return View(At(0)); }
  Vec2 WorldPosition() { return view().object().WorldPosition(); }
};

// The spin closes in on the radius for three quarters of a turn, which the eased second reaches at
// its half, and then goes straight home.
TEST_F(TileTest, ASpinClosesInOnItsRadiusTurnsTheFaceAtThreeQuartersAndComesHome) {
  struct Case {
    Vec2 fromCentre;
    Vec2 atThreeQuarters;
  };
  const float radius = 15;
  for (const Case& spin : {Case{{0, 0}, {0, -radius}}, Case{{0, 40}, {radius, 0}}}) {
    SCOPED_TRACE(spin.fromCentre.y);
    const Vec2 start = WorldPosition();
    // The start angle grows by 270 degrees: a tile at {0, 40} goes from 90 to 360 and is due at
    // {15, 0}, while one on the centre counts as angle 0 and is due at {0, -15}.
    const Vec2 centre = start - spin.fromCentre;
    int turns = 0;
    int ends = 0;
    view().Rotate(
        centre, radius, 0.5f, [&] { ++turns; }, [&] { ++ends; });

    Wait(0.45f);
    EXPECT_EQ(turns, 0);
    Wait(0.05f);
    const Vec2 offset = WorldPosition() - centre;
    EXPECT_NEAR(offset.x, spin.atThreeQuarters.x, 0.2f);
    EXPECT_NEAR(offset.y, spin.atThreeQuarters.y, 0.2f);
    EXPECT_EQ(view().icon->color, Tile::ACTIVE_COLOR);

    Wait(0.05f);
    EXPECT_EQ(turns, 1);
    // The waits add up to 1.05 s, just past the end of the one-second spin.
    Wait(0.5f);
    EXPECT_EQ(turns + ends, 2);
    EXPECT_THAT(WorldPosition(), IsAt(start.x, start.y));
  }
}

TEST_F(TileTest, APressCutShortShrinksBackAndAsksForItsPlaceWhileATapAlwaysReports) {
  int reorders = 0;
  int taps = 0;
  view().ValidateZIndex = [&](Tile&) { ++reorders; };
  view().OnTileClick.Subscribe(owner, [&](Tile&) { ++taps; });

  Press(WorldPosition());
  Wait(0.3f);
  EXPECT_FLOAT_EQ(view().object().scale.x, 1.3f);
  view().SetCanClick(false);
  Wait(0.3f);
  EXPECT_FLOAT_EQ(view().object().scale.x, 1);
  EXPECT_EQ(reorders, 1);
  Release({300, 600});
  EXPECT_EQ(taps, 0);

  // Clicks are still switched off here, yet the tap is reported, and it asks for no new place.
  Tap(WorldPosition());
  Wait(0.3f);
  EXPECT_EQ(view().object().scale.x, 1);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(reorders, 1);
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace pellora
