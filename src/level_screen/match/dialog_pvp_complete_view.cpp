/*
 * Builds the result dialog: a backdrop, two confetti cannons, the slogan, two mirrored player
 * panels and the button. AddPanel returns the parts of a panel together, and Build copies them
 * into the dialog's handles. Flags, names and scores stay blank until Show and ShowScores fill
 * them.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/match/dialog_pvp_complete.h"

namespace pellora {
namespace {

// Holds references to objects that the scene owns, so it serves just to carry them from AddPanel
// to Build.
struct PlayerPanel {
  Object& panel;
  Image& flag;
  Text& name;
  Text& score;
};

// The number is appended to the names of the parts, as in "flag1" and "score2", which keeps the
// two sides apart in the scene.
PlayerPanel AddPanel(Object& parent, std::string name, const std::string& number,
                     const palette::Shades& tone, float x) {
  Object& panel = kit::Picture(parent, std::move(name), std::string("match/card_") + tone.name,
                               {.at = {x, 0}, .size = {276, 370}})
                      .object();
  kit::Picture(panel, "medal", "match/medal", {.at = {0, 88}, .size = {128, 132}});
  kit::Picture(panel, "scorePlate", "ui/card", {.at = {0, -96}, .size = {200, 96}});
  return {
      panel, kit::Picture(panel, "flag" + number, "", {.at = {0, 90}, .size = {96, 96}}),
      kit::Title(panel, "name" + number,
                 {.at = {0, -8}, .size = {224, 54}, .fontSize = 38, .outline = tone.lip}),
      kit::Caption(panel, "score" + number, {.at = {0, -93}, .size = {170, 84}, .fontSize = 64})};
}

Object& AddCannon(Object& parent, std::string name, Anchors side, float direction) {
  return kit::Confetti(parent.AddChild(std::move(name), {.at = {0, -160}, .anchor = side}),
                       direction)
      .object();
}

}  // namespace

void DialogPvpComplete::Build() {
  Object& root = object();
  // Kept in a handle because Present fades its colour from clear to dim.
  background = kit::Backdrop(root);
  // The two directions mirror each other about 90: 90 - 24 = 66 on the left and 90 + 24 = 114 on
  // the right.
  particle1 = AddCannon(root, "particle1", anchor::kLeft, 66);
  particle2 = AddCannon(root, "particle2", anchor::kRight, 114);
  slogan = root.AddChild("slogan", {.at = {0, 420}}).Add<Rig>("rigs/slogan");

  Object& players = root.AddChild("players", {.at = {0, -20}});
  // Panels 276 wide at -168 and 168 leave a gap of 60 between them, which gives the winner room to
  // grow.
  const PlayerPanel left = AddPanel(players, "leftPanel", "1", palette::kNeutral, -168);
  leftPanel = left.panel;
  flag1 = left.flag;
  name1 = left.name;
  score1 = left.score;

  const PlayerPanel right = AddPanel(players, "rightPanel", "2", palette::kWarn, 168);
  rightPanel = right.panel;
  flag2 = right.flag;
  name2 = right.name;
  score2 = right.score;

  // The left panel is a starting place. ShowScores moves the crown to the winner.
  crown_ = kit::Picture(*leftPanel, "crown", "icons/crown", {{0, 16}, {104, 104}, anchor::kTop})
               .object();

  btnHome = kit::Button(root, "btnHome", {.label = "Home", .icon = "icons/frog", .at = {0, -400}});
}

}  // namespace pellora
