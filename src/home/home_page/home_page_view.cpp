/*
 * Lays out the home page's objects and stores handles to the parts that the page needs again
 * later. Build works from back to front: the scenery, then a body layer with the quest banner, two
 * side columns and the play button, and at the end the debug panel. The helpers above it give the
 * columns and their buttons one common look.
 */
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/side_button.h"
#include "home/frog/btn_frog.h"
#include "home/golden_quest/golden_tile_quest_ui.h"
#include "home/home_page/home_page.h"
#include "home/home_page/home_scenery.h"
#include "level_screen/streak/btn_win_streak.h"

namespace pellora {
namespace {

/// Buttons stack from its top, and close up when one is hidden.
Object& AddSideColumn(Object& parent, std::string name, float x, Anchors corner) {
  // The height starts at 0 and fitHeight sets it from the buttons. With the pivot at the top edge,
  // the column grows downwards and its top stays at -236.
  Object& column =
      parent.AddChild(std::move(name), {{x, -236}, {kit::kSideButtonSize.x, 0}, corner, {0.5f, 1}});
  column.Add<VerticalLayout>(LayoutOptions{.spacing = {0, 12}, .fitHeight = true});
  return column;
}

Button& AddSideButton(Object& column, std::string name, std::string_view icon,
                      const std::string& label) {
  return kit::MakeSideButton(column.AddChild(std::move(name)), icon, label).button;
}

/// Twinkles, and every few seconds gives a little bounce.
Button& AddPlayButton(Object& parent) {
  constexpr Vec2 kSize{400, 140};
  // The frame, button and sparkle share this parent, so scaling it bounces them as one and leaves
  // the button's own scale alone.
  Object& place = parent.AddChild("playPlace", {{0, 268}, kSize, anchor::kBottom});
  kit::Picture(place, "frame", "home/play_frame", Stretched({-14, -14, -14, -12}));
  Button& button = kit::Button(place, "BtnPlay", {.label = "Level", .size = kSize});
  kit::Sparkle(place.AddChild("sparkle"), kSize);
  // One round lasts 2 + 0.25 + 0.55 = 2.8 seconds and ends at scale 1, so the next starts without
  // a jump.
  Sequence(place)
      .AppendInterval(2)
      .Append(tween::Scale(place, 1.07f, 0.25f))
      .Append(tween::Scale(place, 1, 0.55f).SetEase(Ease::OutBounce))
      .SetLoops(kForever);
  return button;
}

}  // namespace

void HomePage::Build() {
  object().AddChild("HomeScenery", Stretched()).Add<HomeScenery>();
  bodyContent = object().AddChild("bodyContent", Stretched());

  goldenTileQuest = bodyContent->AddChild("goldenTileQuest", {{0, -160}, {540, 116}, anchor::kTop})
                        .Add<GoldenTileQuestUI>();
  goldenTileQuest->SetActive(false);

  Object& left = AddSideColumn(*bodyContent, "leftButtons", 72, anchor::kTopLeft);
  btnWinStreak = left.AddChild("btnWinStreak").Add<BtnWinStreak>();
  btnFrog = left.AddChild("btnFrog").Add<BtnFrog>();
  BtnLucky = AddSideButton(left, "BtnLucky", "icons/clover", "Lucky");
  BtnShare = AddSideButton(left, "BtnShare", "icons/share", "Share");
  BtnInvite = AddSideButton(left, "BtnInvite", "icons/friends", "Invite");

  Object& right = AddSideColumn(*bodyContent, "rightButtons", -72, anchor::kTopRight);
  // No icon name is given, since the animated safe is placed inside the icon's object instead.
  const kit::SideButtonParts piggy = kit::MakeSideButton(right.AddChild("BtnGoldReserve"), "");
  BtnGoldReserve = piggy.button;
  TxtGoldReverse = piggy.tag;
  safeSkeleton = piggy.icon.object()
                     .AddChild("safeSkeleton", {.at = {-3, 4}, .size = {98, 91}})
                     .Add<Rig>("rigs/safe");
  BtnLeaderboard = AddSideButton(right, "BtnLeaderboard", "icons/trophy", "Ranks");
  BtnRemoveAd = AddSideButton(right, "BtnRemoveAd", "icons/no_ads", "No Ads");
  BtnMail = AddSideButton(right, "BtnMail", "icons/mail", "Prize");
  Text& unread = kit::Badge(BtnMail->object(), "badge", "1", {-14, -16}, anchor::kTopRight);
  // The text's parent is scaled, not the text alone, so whatever the badge holds shrinks with the
  // number.
  unread.object().Parent()->SetScale(0.8f);

  BtnPlay = AddPlayButton(*bodyContent);
  TxtLevel = kit::LabelOf(BtnPlay);

  BuildDebugPanel();
}

}  // namespace pellora
