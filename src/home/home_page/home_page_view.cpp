#include "engine/ui/layout_group.h"
#include "foundation/kit/side_button.h"
#include "home/home_page/home_page.h"

// PENDING(loss): include the win-streak button

// PENDING(events): include the frog button

// PENDING(daily): include the golden quest's bar

namespace pellora {
namespace {

/// Buttons stack from its top, and close up when one is hidden.
Object& AddSideColumn(Object& parent, std::string name, float x, Anchors corner) {
  Object& column =
      parent.AddChild(std::move(name), {{x, -236}, {kit::kSideButtonSize.x, 0}, corner, {0.5f, 1}});
  column.Add<VerticalLayout>(LayoutOptions{.spacing = {0, 12}, .fitHeight = true});
  return column;
}

Button& AddSideButton(Object& column, std::string name, std::string_view icon,
                      const std::string& label) {
  return kit::MakeSideButton(column.AddChild(std::move(name)), icon, label).button;
}

}  // namespace

void HomePage::Build() {
  kit::Background(object(), "background", "backgrounds/home");
  bodyContent = object().AddChild("bodyContent", Stretched());

  Object& questPlace = bodyContent->AddChild("questPlace", {{0, -160}, {480, 90}, anchor::kTop});
  // PENDING(daily): goldenTileQuest = questPlace.AddChild("goldenTileQuest",
  // Stretched()).Add<...>();
  (void)questPlace;

  Object& left = AddSideColumn(*bodyContent, "leftButtons", 72, anchor::kTopLeft);
  // PENDING(loss): btnWinStreak = left.AddChild("btnWinStreak").Add<BtnWinStreak>(), built with
  // kit::MakeSideButton; its Button's click runs GUIManager::ShowDialogWeekScore

  // PENDING(events): btnFrog = left.AddChild("btnFrog").Add<BtnFrog>(), built with
  // kit::MakeSideButton; its Button's click runs GUIManager::ShowFrogEventPanel

  BtnLucky = AddSideButton(left, "BtnLucky", "icons/clover", "Lucky");
  BtnShare = AddSideButton(left, "BtnShare", "icons/share", "Share");
  BtnInvite = AddSideButton(left, "BtnInvite", "icons/friends", "Invite");

  Object& right = AddSideColumn(*bodyContent, "rightButtons", -72, anchor::kTopRight);
  const kit::SideButtonParts piggy = kit::MakeSideButton(right.AddChild("BtnGoldReserve"), "");
  BtnGoldReserve = piggy.button;
  TxtGoldReverse = piggy.tag;
  safeSkeleton =
      piggy.icon.object().AddChild("safeSkeleton", {.size = {108, 100}}).Add<Rig>("rigs/safe");
  BtnLeaderboard = AddSideButton(right, "BtnLeaderboard", "icons/trophy", "Ranks");
  BtnRemoveAd = AddSideButton(right, "BtnRemoveAd", "icons/no_ads", "No Ads");
  BtnMail = AddSideButton(right, "BtnMail", "icons/mail", "Prize");
  kit::Badge(BtnMail->object(), "badge", "1", {-12, -12}, anchor::kTopRight);

  BtnPlay = kit::Button(
      *bodyContent, "BtnPlay",
      {.label = "Level", .at = {0, 262}, .size = {400, 140}, .anchor = anchor::kBottom});
  TxtLevel = kit::LabelOf(BtnPlay);

  BuildDebugPanel();
}

}  // namespace pellora
