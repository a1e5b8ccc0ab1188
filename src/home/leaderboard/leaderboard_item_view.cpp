/*
 * Lays out a leaderboard row from the rank on the left to the score on the right, with a hidden
 * pop-over of three prize cells. `Build` makes the parts that `Setup` later fills, then calls
 * `BuildPopOver`, which also gathers the pictures that the booster cell switches between.
 * Positions are offsets within a row of `kSize`.
 */
#include "foundation/kit/kit.h"
#include "home/leaderboard/leaderboard_item.h"

namespace pellora {
namespace {

/// How far above the row's centre its face lies, clear of the lip.
constexpr float kLift = 3;

struct PrizeCell {
  Image& icon;
  Text& amount;
};

PrizeCell AddPrize(Object& row, std::string iconName, std::string_view sprite,
                   std::string amountName) {
  // The amount has to sit directly in this cell, because `CellOf` takes the text's parent as the
  // thing to show or hide.
  Object& cell = row.AddChild("prize", {.size = {96, 80}});
  Image& icon = kit::Picture(cell, std::move(iconName), sprite, {.at = {0, 11}});
  icon.object().SetScale(0.56f);
  return {icon, kit::Title(cell, std::move(amountName),
                           {.at = {0, -22}, .size = {96, 36}, .fontSize = 26})};
}

}  // namespace

void LeaderboardItem::Build() {
  Object& row = object();
  row.sizeDelta = kSize;
  plate_ = kit::Picture(row, "plate", "leaderboard/row", Stretched());
  leaderboardRank = row.AddChild("leaderboardRank", {.at = {-250, kLift}, .size = {76, 76}})
                        .Add<LeaderboardRank>();

  avatar = kit::Picture(row, "avatar", "", {.at = {-174, kLift}, .size = {56, 56}});
  kit::Picture(row, "ring", "leaderboard/flag_ring", {.at = {-174, kLift}});
  displayName = kit::Caption(row, "displayName",
                             {.at = {-20, kLift}, .size = {222, 46}, .align = Align::Left});
  displayName->style.minSize = 22;

  // The rig lives inside the button's object, so switching the button off for a rank without a
  // prize hides the chest too.
  Object& chest = row.AddChild("BtnChestInfo", {.at = {134, kLift}, .size = {80, 72}});
  skeleton = chest.AddChild("skeleton", Stretched()).Add<Rig>("rigs/chest");
  BtnChestInfo = kit::MakeButton(chest);

  level =
      kit::Caption(kit::Picture(row, "score", "leaderboard/score", {.at = {234, kLift}}).object(),
                   "level", {.at = {18, -2}, .size = {60, 40}, .fontSize = 30, .color = kWhite});
  level->style.minSize = 14;

  BuildPopOver();
}

// It lies over the flag and the name, so that the list's edge never cuts it off.
void LeaderboardItem::BuildPopOver() {
  popOver = kit::Picture(object(), "popOver", "leaderboard/pop_over", {.at = {-56, 0}}).object();
  popOver->opacity = 0;
  // `HidePopOver` reads an inactive pop-over as one with nothing to stop, so it has to start out
  // that way.
  popOver->SetActive(false);

  Object& prizes = kit::Row(*popOver, "prizes", {.at = {-9, kLift}, .size = {290, 80}}, 0);
  txtCoinAmount = AddPrize(prizes, "coin", "icons/coin", "txtCoinAmount").amount;
  const PrizeCell boosters = AddPrize(prizes, "booster", "icons/undo", "txtBoosterAmount");
  booster = boosters.icon;
  txtBoosterAmount = boosters.amount;
  txtInfinityLife = AddPrize(prizes, "life", "icons/heart_infinity", "txtInfinityLife").amount;

  // The cell was built with the undo picture, which is kept here before `FillPopOver` can put
  // another in its place.
  undo = booster->sprite;
  shuffle = LoadSprite("icons/shuffle");
  superUndo = LoadSprite("icons/super_undo");
}

}  // namespace pellora
