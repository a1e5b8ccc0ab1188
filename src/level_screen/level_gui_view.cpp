/*
 * Creates the objects of the level screen in code and keeps handles to those that later change.
 * Build makes the play area first, then the bars, the boosters and the layers that go over them.
 * The parts for a normal level and for a match are both made here whatever is to be played, and
 * ResetGui switches on the ones that a start needs. Bars are given only their sideways place and
 * size, since their heights belong to ResetGui and BringInBars.
 */
#include "engine/ui/safe_area_fitter.h"
#include "foundation/kit/kit.h"
#include "level_screen/level_gui.h"
#include "level_screen/play_wiring.h"
#include "level_screen/player_cards.h"
#include "level_screen/pvp_score_panel.h"
#include "puzzle/play/computer_ai.h"

namespace pellora {
namespace {

/// A part of a bar, hanging from the top edge. Its height on the screen is set as it slides in.
Object& Hang(Object& area, std::string name, Anchors anchor, float x, Vec2 size) {
  // The pivot in the middle of the top edge makes the height that of the part's upper edge, which
  // ParkAboveScreen relies on to clear the screen.
  return area.AddChild(std::move(name), {{x, 0}, size, anchor, {0.5f, 1}});
}

// `side` is -1 for the left card and 1 for the right, and mirrors the layout. On the left the card
// sits at -236 with its flag at -70 and its name at 34, so the flag is on the outer side and the
// name towards the score.
Profile& AddProfile(Object& area, std::string name, float side, Tone tone) {
  Object& card = Hang(area, std::move(name), anchor::kTop, side * 236, {228, 92});
  kit::Picture(card, "plate", std::string("ui/button_") + palette::Of(tone).name, Stretched());
  // Four units wider than the flag on each side, which leaves a rim around it.
  kit::Picture(card, "ring", "ui/circle", {.at = {side * 70, 7}, .size = {62, 62}});
  auto& profile = card.Add<Profile>();
  profile.flag = kit::Picture(card, "flag", "", {.at = {side * 70, 7}, .size = {54, 54}});
  profile.name = kit::Title(
      card, "name",
      {.at = {side * -34, 7}, .size = {136, 44}, .fontSize = 30, .outline = palette::Of(tone).lip});
  return profile;
}

Object& AddBooster(Object& area, std::string name, BoosterButton::BoosterType type,
                   const char* icon, float x) {
  Object& button = kit::Picture(area, std::move(name), "ui/button_reward",
                                {{x, 86}, {128, 120}, anchor::kBottom})
                       .object();
  kit::Picture(button, "icon", icon, {.at = {0, 10}, .size = {80, 80}});
  button.Add<BoosterButton>(type);
  kit::MakeButton(button);
  return button;
}

}  // namespace

void LevelGui::Build() {
  Object& root = object();
  background = kit::Background(root, "background", "");

  Object& safeArea = root.AddChild("safeArea", Stretched());
  safeArea.Add<SafeAreaFitter>();
  canvas = safeArea.AddChild("canvas", Stretched());

  levelController = WireToGame(BuildPlayArea(*canvas, {.secondHolder = true}));
  topRow_ = canvas->AddChild("topRow", Stretched());
  BuildTopBar(*topRow_);
  BuildMatchBar(*topRow_);
  BuildBoosters(*canvas);
  fxContainer = levelController->fxContainer;
  // Moved behind its siblings in order, so that effects such as the flying gold pass over them.
  fxContainer->SetAsLastSibling();
  // Has to follow BuildTopBar, which sets `paging` and `time`; before it these handles would be
  // empty.
  fade = {levelController->tileHolder, paging, time};

  computer = root.AddChild("computer").Add<ComputerAI>();
  // The computer plays through the same controller as the player, so both act on one game.
  computer->levelController = levelController;
  // Added to the root after everything else, so that it covers the boosters and bars too.
  shield_ = kit::Shield(root);
}

void LevelGui::BuildTopBar(Object& area) {
  goldenUI = Hang(area, "goldenUI", anchor::kTopLeft, 112, {160, 84});
  goldenText = kit::Counter(*goldenUI, "counter", "icons/golden_tile", {.size = {160, 56}});
  // The flying gold of ShowGoldenCount heads for this icon.
  goldenTile = goldenUI->Find("icon");

  topPannel = Hang(area, "topPannel", anchor::kTop, 0, {280, 150});
  Object& plate =
      kit::Picture(*topPannel, "plate", "ui/pill", {{0, -44}, {280, 68}, anchor::kTop}).object();
  nameText = kit::Title(plate, "nameText", {.at = {0, 1}, .size = {248, 56}, .fontSize = 40});

  // Shared by the page marks and the clock, of which ResetGui shows at most one.
  const Vec2 underPlate{0, -114};
  paging =
      kit::Picture(*topPannel, "paging", "level/paging", {underPlate, {}, anchor::kTop}).object();
  activePage = kit::Picture(*paging, "activePage", "level/paging_lit");

  timeText = kit::Counter(*topPannel, "time", "icons/clock",
                          {underPlate + Vec2{10, 0}, {164, 56}, anchor::kTop});
  timeText->object().name = "timeText";
  // The handle is to the whole counter, so switching it off hides the icon along with the digits.
  time = timeText->object().Parent();
  time->Find("icon")->SetSize({60, 60});

  btnSetting =
      kit::SquareButton(area, "btnSetting",
                        {.icon = "icons/gear", .at = {-58, 0}, .anchor = anchor::kTopRight})
          .object();
  // Gives the button the same top pivot as the parts made by Hang, since it is parked and slid in
  // with them.
  btnSetting->pivot.y = 1;
}

void LevelGui::BuildMatchBar(Object& area) {
  myProfile = AddProfile(area, "myProfile", -1, Tone::Neutral);
  opProfile = AddProfile(area, "opProfile", 1, Tone::Warn);

  Object& panel = Hang(area, "score", anchor::kTop, 0, {232, 128});
  kit::Picture(panel, "board", "level/score_board", {{0, -50}, {}, anchor::kTop});
  score = panel.Add<PvpScorePanel>();
  // Each score takes the tone of its player's card, Neutral on the left and Warn on the right.
  const auto addScore = [&panel](const char* name, float x, Tone tone) -> Text& {
    return kit::Title(panel, name,
                      {.at = {x, -46},
                       .size = {84, 64},
                       .fontSize = 48,
                       .outline = palette::Of(tone).lip,
                       .anchor = anchor::kTop});
  };
  score->leftScore = addScore("leftScore", -57, Tone::Neutral);
  score->rightScore = addScore("rightScore", 57, Tone::Warn);
  pvpTime = kit::Tag(panel, "pvpTime", "", {{0, -104}, {116, 40}, anchor::kTop});
  pvpTime->style.size = 28;
}

void LevelGui::BuildBoosters(Object& area) {
  using enum BoosterButton::BoosterType;
  // Centres 170 apart with buttons 128 wide leave gaps of 42. ResetGui finds the shuffle's place
  // by mirroring this one, so the two must stay at equal distances from the middle.
  btnSuperUndo = AddBooster(area, "btnSuperUndo", SuperUndo, "icons/super_undo", -170);
  btnUndo = AddBooster(area, "btnUndo", Undo, "icons/undo", 0);
  btnShuffle = AddBooster(area, "btnShuffle", Shuffle, "icons/shuffle", 170);
}

}  // namespace pellora
