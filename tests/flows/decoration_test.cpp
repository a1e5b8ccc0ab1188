/*
 * Plays the decoration side of the game: painting a building item by item, finishing it, finding
 * it in the gallery, and the tutorial hand, themes and tools around it. Three pieces of player
 * state run through the tests: PaintProcess holds the colours of the current building, DictDecor a
 * snapshot for each building under its index as text, and CurrentBuidingIndex says which building
 * the page shows. Tests set these before launch or while the page is open, act by tapping, and
 * then read sprites, buttons and the saved player. Colour 0 stands for an item that is still
 * blank.
 */
#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "flows/flow_test.h"
#include "home/decoration/building_art.h"
#include "home/decoration/map_generator.h"
#include "home/decoration/paint_pen.h"
#include "home/decoration/pic_gallery.h"
#include "home/decoration/taviq_page.h"
#include "state/config/remote_config_manager.h"
#include "state/network/user_info.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using PaintState = PlayerPref::PaintState;

// Valid indexes run from 0 to 5, so this number is itself the first index out of range and is used
// as such below.
constexpr int kBuildings = 6;
constexpr int kQuietLevel = 1;

class DecorationFlow : public FlowTest {
 protected:
  // The given preparation runs last and may replace the level or the diamonds set here.
  void LaunchWith(int diamonds, const Preparation& prepare = {}) {
    LaunchToHome([&](PlayerPref& player) {
      player.Level = kQuietLevel;
      player.Diamond = diamonds;
      if (prepare) prepare(player);
    });
  }

  void Open(std::string_view tab) {
    Tap(tab);
    Wait(1);
  }

  // Opens the sheet of an item, picks a colour and confirms. It returns while the pen may still be
  // at work, so callers wait before they look at the finished picture.
  void Paint(const std::string& item, int colour) {
    Tap("btnUpgrade_" + item);
    Tap(fmt::format("DialogPaint/btnColor{}", colour));
    Tap("DialogPaint/btnYes");
  }

  // The index must name an existing building, as the result of the lookup is dereferenced at once.
  static const std::vector<BuildingItem>& ItemsOf(int building) {
    return building_art::Find(building)->item_details;
  }

  /// Every `step`-th item painted, in the three colours by turns.
  static PaintState Painted(int building, int step = 1) {
    PaintState state;
    int index = 0;
    for (const BuildingItem& item : ItemsOf(building)) {
      // The building shifts the colours, so that two buildings never start alike: building 0 gets
      // 1, 2, 3, 1 and so on, building 1 starts with 2. With a step of 2 the items at odd indexes
      // stay at 0, and building 0 reads 1, 0, 3, 0, 2.
      state[item.sprite] = index % step == 0 ? (index + building) % 3 + 1 : 0;
      ++index;
    }
    return state;
  }

  /// A remote list of buildings, each of just the lounge's wall and sofa.
  void ConfigureSmallBuildings(int count, std::string_view options = R"("1", "2", "3")") {
    // Doubled braces are literal ones to fmt; the single pair takes the options of the sofa. The
    // wall costs 2 and the sofa 4, so painting both takes 6 diamonds.
    const std::string building = fmt::format(
        R"({{"name": "building_lounge", "type": 1, "background_sprite": "background",
             "item_details": [
               {{"sprite": "01_wall", "lotus_per_upgrade": 2, "options": ["1"]}},
               {{"sprite": "10_sofa", "lotus_per_upgrade": 4, "options": [{}],
                 "btnUpgradePos": {{"x": 100, "y": 200}}}}]}})",
        options);
    std::string list = building;
    // Repeats the same building under the same name, so only its index tells one from another.
    for (int i = 1; i < count; ++i) list += "," + building;
    SetRemote(fmt::format(R"({{"building_config_model": [{}]}})", list));
  }

  // Opens the tab itself, so it can be called from any page with the bar in reach, and then
  // compares each item with the miniature of its colour.
  void ExpectInGallery(int building, const PaintState& colours) {
    Open("TabCollection");
    Tap("BtnGallery");
    Wait(0.5);
    for (const auto& [item, colour] : colours) {
      EXPECT_EQ(
          SpriteOf(fmt::format("GalleryItem{}/{}", building, item)),
          fmt::format("miniatures/{}/{}_{}", building_art::Find(building)->name, item, colour));
    }
  }

  void ExpectHandAt(const std::string& item) {
    const Image& hand = Get<Image>("paintTut");
    EXPECT_EQ(hand.color.a, 1);
    // The hand's position is not where it points; this offset leads from the one to the other, and
    // the fingertip must be within one unit of the item's button.
    const Vec2 fingertip = hand.object().WorldPosition() + Vec2{-35, 50};
    EXPECT_LT(Distance(fingertip, Find("btnUpgrade_" + item).WorldPosition()), 1) << item;
  }
};

TEST_F(DecorationFlow, AFinishedBuildingHangsInTheGalleryAfterALaunchAndAfterARestore) {
  LaunchWith(100);
  Open("TabDecor");
  const PaintState colours = Painted(0);
  int spent = 0;
  for (const BuildingItem& item : ItemsOf(0)) {
    // Checked before each paint, the last included: Done must not appear while a single item is
    // blank.
    EXPECT_FALSE(Shown("btnDone"));
    Paint(item.sprite, *colours.Find(item.sprite));
    spent += item.lotus_per_upgrade;
    if (item.sprite != "10_sofa") continue;
    Wait(0.55);
    Shot("decor_pen");
  }
  Wait(1.2);
  Shot("decor_done");
  // A finished building holds the player on the page: the tab bar is out of reach until the
  // picture has been claimed.
  EXPECT_FALSE(Reachable("TabHome"));
  // A second tap on Done must not finish the building twice; the index after the relaunch is 1,
  // not 2.
  DoubleTap("btnDone");
  Until("btnClaim");
  Wait(0.3);
  Shot("decor_capture");
  EXPECT_EQ(SpriteOf("galleryItem/10_sofa"), "buildings/building_lounge/10_sofa_1");
  Tap("btnClaim");
  Wait(2.5);
  EXPECT_TRUE(Reachable("btnUpgrade_" + ItemsOf(1).back().sprite));
  EXPECT_FALSE(Shown("10_sofa"));
  ExpectInGallery(0, colours);

  Relaunch();
  EXPECT_EQ(Player().Diamond, 100 - spent);
  EXPECT_EQ(Player().CurrentBuidingIndex, 1);
  ExpectInGallery(0, colours);

  // The device loses its progress, and the server sends the account back.
  Quit();
  LaunchToHome([](PlayerPref& player) {
    player.DictDecor.reset();
    player.PaintProcess.reset();
    player.CurrentBuidingIndex = 0;
    // The sequence is wiped with the progress, so the local state counts as older than the account
    // that is to replace it.
    player.Sequence = 0;
  });
  // Being at home does not mean that the account has arrived, so the test waits for the index to
  // change.
  Until([&] { return Player().CurrentBuidingIndex == 1; });
  ExpectInGallery(0, colours);
}

TEST_F(DecorationFlow, AFirstPaintIsPaidOnceAndARepaintIsFree) {
  LaunchWith(5);
  EXPECT_TRUE(Shown("TabDecor/notify"));
  Open("TabDecor");
  Tap("btnUpgrade_10_sofa");
  Tap("btnColor3");
  Wait(1);
  Shot("decor_sheet");
  // The sheet shows the price and previews colour 3 on the sofa, though nothing has been paid so
  // far.
  EXPECT_EQ(TextOf("txtGem"), "4");
  EXPECT_EQ(SpriteOf("10_sofa"), "buildings/building_lounge/10_sofa_3");

  // A touch on the sheet as it slides away buys nothing.
  Tap("btnNo");
  // Goes straight to the driver, because the fixture's Tap would wait for the moving button to
  // come to rest.
  driver().Tap("btnYes");
  Wait(1);
  EXPECT_EQ(SpriteOf("10_sofa"), "buildings/building_lounge/10_sofa_0");
  EXPECT_EQ(Player().Diamond, 5);

  Paint("10_sofa", 2);
  Wait(0.1);
  EXPECT_EQ(Get<PaintPen>("PaintPen").colorName, "Red");
  UntilGone("PaintPen");
  // The sofa costs 4 of the 5 diamonds. The one that is left buys no further item, so the notice
  // on the tab goes out.
  EXPECT_EQ(SavedPlayer().Diamond, 1);
  EXPECT_FALSE(Shown("TabDecor/notify"));

  Tap("btnUpgrade_10_sofa");
  Wait(1);
  // An item that has been painted shows no price, and its present colour carries the mark.
  EXPECT_FALSE(Shown("txtGem"));
  EXPECT_TRUE(Shown("btnColor2/mark"));
  Tap("btnColor1");
  Tap("btnYes");
  EXPECT_EQ(SavedPlayer().Diamond, 1);
  EXPECT_EQ(*SavedPlayer().DictDecor->Find("0")->Find("10_sofa"), 1);

  // One diamond does not pay for the cat, so the tap leads to an offer to play for more and the
  // saved colour stays 0.
  Paint("16_cat", 1);
  Until("DialogPlayToEarnDiamond");
  EXPECT_EQ(*SavedPlayer().PaintProcess->Find("16_cat"), 0);
  Player().Diamond = 3;
  Wait(0.1);
  EXPECT_TRUE(Shown("TabDecor/notify"));

  // Off to earn the price: back home, the cat is as it was and a tap paints at once.
  Tap("DialogPlayToEarnDiamond/BtnPlay");
  WinLevel();
  Tap("DialogComplete/btnHome");
  UntilHome();
  Open("TabDecor");
  EXPECT_EQ(SpriteOf("16_cat"), "buildings/building_lounge/16_cat_0");
  Paint("16_cat", 1);
  EXPECT_EQ(*SavedPlayer().PaintProcess->Find("16_cat"), 1);
}

TEST_F(DecorationFlow, ATapGoesToTheItemWhosePixelIsSolid) {
  LaunchWith(0);
  Open("TabDecor");
  // Tells which item took the tap by the thumbnail in the sheet that opens, then closes the sheet
  // by its overlay so that the next tap reaches the picture.
  const auto itemOpenedAt = [&](Vec2 point) {
    TapAt(point);
    Wait(1);
    const std::string thumbnail = SpriteOf("btnColor1/thumbnail");
    Tap("overlay");
    Wait(1);
    return thumbnail;
  };
  const Object& armchair = Find("12_armchair");
  const Vec2 centre = shown::CentreOf(armchair);
  EXPECT_THAT(itemOpenedAt(centre + Vec2{0, -50}), testing::HasSubstr("12_armchair"));
  // Just inside the corner of the armchair's rectangle, where its picture is transparent: the tap
  // has to go to what lies behind.
  EXPECT_THAT(itemOpenedAt(centre - shown::SizeOf(armchair) * 0.49f),
              testing::Not(testing::HasSubstr("12_armchair")));
}

TEST_F(DecorationFlow, AfterTheLastBuildingTheGameWaitsUntilAnotherIsAdded) {
  // Of these options only 2 and 3 become colour buttons. Button 1 is therefore not shown, and
  // confirming without a choice paints the sofa in 2, as the gallery check below expects.
  ConfigureSmallBuildings(1, R"("0", "9", "2", "-1", "3")");
  LaunchWith(6);
  Open("TabDecor");
  Paint("01_wall", 1);
  Tap("btnUpgrade_10_sofa");
  EXPECT_FALSE(Shown("btnColor1"));
  Tap("btnYes");
  Tap("btnDone");
  UntilText("We will update more room as soon as possible!!!");
  Tap("btnClaim");
  ExpectInGallery(0, {{"01_wall", 1}, {"10_sofa", 2}});

  Relaunch();
  Open("TabDecor");
  EXPECT_FALSE(Shown("btnDone"));
  EXPECT_TRUE(Player().IsWaitingNewPicture);

  Quit();
  // The game has to be closed first, so that the longer list is in place when it starts. The wait
  // then ends and the page opens building 1, still blank.
  ConfigureSmallBuildings(2);
  LaunchToHome();
  Open("TabDecor");
  EXPECT_EQ(Player().CurrentBuidingIndex, 1);
  EXPECT_FALSE(Player().IsWaitingNewPicture);
  EXPECT_EQ(SpriteOf("10_sofa"), "buildings/building_lounge/10_sofa_0");
}

TEST_F(DecorationFlow, AnAccountThatIsFurtherBackEndsTheWaitAndGivesTheBarBack) {
  ConfigureSmallBuildings(2);
  LaunchWith(0, [](PlayerPref& player) {
    player.CurrentBuidingIndex = 1;
    // Fills the snapshot of building 1 and the current progress with the same colours, as they are
    // after its last item has been painted.
    player.PaintProcess = player.DictDecor.Ensure()["1"] = {{"01_wall", 1}, {"10_sofa", 1}};
    player.IsWaitingNewPicture = true;
  });
  Open("TabDecor");
  Paint("10_sofa", 2);
  Wait(1);
  ASSERT_TRUE(Shown("btnDone") && Player().IsWaitingNewPicture);
  ASSERT_FALSE(Reachable("TabHome"));

  // The account knows only building 0 with its sofa painted, so it is behind the device. Taking it
  // over must end the wait and free the tab bar that Done was holding back.
  UserInfo account{.level = kQuietLevel};
  account.sequence = Player().Sequence;
  account.dictDecor.emplace()["0"] = {{"10_sofa", 3}};
  Player().Restore(account);
  Tap("TabHome");
  Relaunch();
  Open("TabDecor");
  EXPECT_EQ(Player().CurrentBuidingIndex, 0);
  EXPECT_EQ(SpriteOf("10_sofa"), "buildings/building_lounge/10_sofa_3");
}

TEST_F(DecorationFlow, ThePageFollowsWhateverAccountArrives) {
  LaunchWith(50);
  Open("TabDecor");
  for (int building = 0; building < kBuildings; ++building) {
    Player().CurrentBuidingIndex = building;
    const std::pair<const char*, PaintState> stages[] = {
        {"blank", {}}, {"half", Painted(building, 2)}, {"finished", Painted(building)}};
    for (const auto& [stage, progress] : stages) {
      // Progress is replaced under the open page, with no tap or change of tab, and the page must
      // redraw itself from it.
      Player().PaintProcess = progress;
      Wait(0.6);
      Shot(fmt::format("decor_{}_{}", building, stage));
      // Done belongs to the full set of colours alone; a blank or half painted building must not
      // show it.
      EXPECT_EQ(Shown("btnDone"), progress == Painted(building));
    }
    EXPECT_THAT(Find("TaviqPage").GetAllInChildren<BuildingItemControl>(),
                SizeIs(ItemsOf(building).size()));
  }

  // The blanks of another building must not count against this one.
  Player().CurrentBuidingIndex = 0;
  // The stray item is blank and foreign to building 0. The snapshot saved after the paint must
  // hold the building's own items and nothing else.
  Player().PaintProcess = PaintState{{"99_stray", 0}};
  Paint("16_cat", 1);
  EXPECT_THAT(*SavedPlayer().DictDecor->Find("0"), SizeIs(ItemsOf(0).size()));

  // The two indexes on either side of the valid range. The page must stay empty, and pointing the
  // hand at an item that is not there must do nothing.
  for (const int index : {-1, kBuildings}) {
    Player().CurrentBuidingIndex = index;
    Wait(0.5);
    EXPECT_THAT(TaviqPage::Instance->buildingItemControls, SizeIs(0));
    EXPECT_FALSE(Shown("btnDone") || Shown("TabDecor/notify"));
    TaviqPage::Instance->PointHandAt(0);
    EXPECT_FALSE(Shown("paintTut"));
  }
}

TEST_F(DecorationFlow, TheHandPointsOnEachOfItsTriggers) {
  // The index counts from zero, so 9 is the tenth item, the sofa.
  SetRemote(R"({"decor_tutorial_config_model":
                {"enabled": true, "firstLevelToShow": 1, "showHandAtItemIndex": 9}})");
  LaunchWith(20);
  Wait(1);
  ExpectHandAt("10_sofa");
  Shot("decor_tutorial");
  const std::string pose = SpriteOf("paintTut");
  // The hand is animated, so its sprite must change within a second.
  Until([&] { return SpriteOf("paintTut") != pose; }, 1);
  Open("TabHome");
  EXPECT_EQ(Get<Image>("paintTut").color.a, 0);
  // The configured hint has had its turn and must not come back after a restart.
  Relaunch();
  EXPECT_FALSE(Shown("paintTut"));

  // The second trigger comes with the level and points at the first item, which is still blank.
  // Painting that item takes the hand away.
  Player().Level = 5;
  Open("TabDecor");
  ExpectHandAt("01_wall");
  Paint("01_wall", 1);
  EXPECT_FALSE(Shown("paintTut"));

  // The third trigger needs collected diamonds at the level named by the remote configuration. The
  // wall is painted by now, so the hand goes on to the next item.
  Player().Level = RemoteConfigManager::Instance().PlayOnModel.StartLevelHideContinue;
  Player().CollectedDiamond = 1;
  Tap("TabHome");
  Until("paintTut");
  Open("TabDecor");
  ExpectHandAt("02_window");
}

TEST_F(DecorationFlow, TheJourneyUnlocksByLevelAndAThemeCanBeChosen) {
  // One level short of 10, where both tile 15 and the second theme unlock.
  LaunchWith(0, [](PlayerPref& player) { player.Level = 9; });
  Open("TabCollection");
  ScrollTo("ThemeItem1");
  Tap("ThemeItem1");
  EXPECT_EQ(Player().SelectedThemeId, 0);
  EXPECT_EQ(SpriteOf("TileItem15/tile"), "Tiles/locked");

  // The level changes while the collection is closed, so the tab has to pick it up on being opened
  // again.
  Open("TabDecor");
  Player().Level = 10;
  Open("TabCollection");
  EXPECT_EQ(SpriteOf("TileItem15/tile"), "Tiles/tile_15");
  Tap("ThemeItem1");
  EXPECT_EQ(SavedPlayer().SelectedThemeId, 1);
  EXPECT_TRUE(Shown("ThemeItem1/Tick"));
  EXPECT_FALSE(Shown("ThemeItem0/Tick"));
  Wait(0.5);
  Shot("collection_journey");
  ScrollTo("ThemeItem3");
  Shot("collection_journey_locked");
  Tap("BtnGallery");
  Until("emptyHint");
  Shot("collection_gallery_empty");

  Open("TabHome");
  Tap("HomePage/BtnPlay");
  // The chosen theme has to reach the level itself, where its background is looked for among the
  // images.
  EXPECT_THAT(Until("LevelGui").GetAllInChildren<Image>(),
              testing::Contains(testing::Field(&Image::sprite, FindSprite("Bg/bg_1"))));
}

TEST_F(DecorationFlow, TheGalleryHoldsOnlyFinishedBuildingsThatExist) {
  LaunchWith(0);
  auto& snapshots = Player().DictDecor.Ensure();
  // Each snapshot is complete, so only its key can keep it out of the gallery. Besides plain text
  // and a negative number there are "01", which is not how index 1 is written, "6", one past the
  // last building, and a number too large for an int.
  for (const char* key : {"x", "", "-1", "01", "6", "99999999999"}) snapshots[key] = Painted(0);
  for (const int building : {0, 1, 3, 4, 5})
    snapshots[std::to_string(building)] = Painted(building);
  // Building 2 is only half painted, which leaves five prints: 0, 1, 3, 4 and 5.
  snapshots["2"] = Painted(2, 2);
  ExpectInGallery(5, Painted(5));
  Shot("collection_gallery");
  EXPECT_THAT(shown::AllNamed("GalleryTab/print"), SizeIs(5));

  // A repaint changes no count.
  snapshots["0"]["10_sofa"] = 3;
  Open("TabHome");
  Open("TabCollection");
  EXPECT_EQ(SpriteOf("GalleryItem0/10_sofa"), "miniatures/building_lounge/10_sofa_3");
}

TEST_F(DecorationFlow, AnItemOffThePageIsPaintedForShowAndSavesNothing) {
  LaunchWith(0);
  Object& picture = Stage::Current().Scene().AddChild("picture");
  // Builds the cat, the sixteenth item, under a plain object instead of the page, so its painting
  // must not touch the player's progress.
  auto& cat = BuildingItemControl::AddTo(picture, BuildingItemControl::Fill, *building_art::Find(0),
                                         ItemsOf(0)[15], 0,
                                         /*isBackground=*/true);
  int finished = 0;
  cat.onPainted.Subscribe(cat, [&finished] { ++finished; });
  // Colour 3 over one second: still at work after 0.9 s and done by 1.1 s, with a single call to
  // the subscriber.
  cat.Paint(3, 1);
  Wait(0.9);
  EXPECT_TRUE(cat.isPainting);
  Wait(0.2);
  EXPECT_FALSE(cat.isPainting);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(SpriteOf("picture"), "buildings/building_lounge/16_cat_3");
  EXPECT_FALSE(Player().DictDecor.OrEmpty().contains("0"));

  // A build-type item tells its level by the name of its sprite.
  const RequireBuildingItem secondFloor{.name = "house", .level = 2};
  EXPECT_FALSE(TaviqPage::CanBuildItem(secondFloor, picture));
  // The digits after _Cap must be read as a number: as text, 10 would come before 2 and fail. A
  // suffix that is no number, or none at all, counts as not enough.
  for (const auto& [name, enough] : {std::pair{"house_Cap1", false},
                                     {"house_Cap2", true},
                                     {"house_Cap10", true},
                                     {"house_Capx", false},
                                     {"house", false}}) {
    cat.content->sprite =
        Sprite::FromTexture(cat.content->sprite->texture, std::string("buildings/town/") + name);
    EXPECT_EQ(TaviqPage::CanBuildItem(secondFloor, picture), enough) << name;
  }
}

TEST_F(DecorationFlow, TheAuthorsToolsReadTheShippedSprites) {
  LaunchWith(0);
  Player().DictDecor.Ensure()["0"] = {{"16_cat", 2}};
  Stage::Current().Scene().AddChild("PicGallery").Add<PicGallery>();
  Wait(0.1);
  EXPECT_EQ(SpriteOf("PicGallery"), "buildings/building_lounge/16_cat_2");
  EXPECT_EQ(Find("PicGallery/16_cat").LocalPosition().x, ItemsOf(0)[15].position.x);

  MapGenerator tool;
  tool.allFiles = MapGenerator::GetAllFilesInFolder("building_lounge");
  std::vector<std::string> items;
  for (const BuildingItem& item : ItemsOf(0)) items.push_back(item.sprite);
  // The folder must yield the items in the same order as the building's data, not merely the same
  // set.
  EXPECT_EQ(MapGenerator::GetAllItemsInFolder("building_lounge"), items);
  EXPECT_THAT(tool.GetColorOptions("16_cat"), ElementsAre("0", "1", "2", "3"));
}

TEST_F(DecorationFlow, DoneStandsClearOfEveryItemAndOfTheBar) {
  const auto worldRect = [](const Object& object) {
    return Rect{object.ToWorld(object.LocalRect().min), object.ToWorld(object.LocalRect().max)};
  };
  for (int building = 0; building < kBuildings; ++building) {
    // Only the last item is blank, so a single paint finishes the building and brings up Done.
    LaunchWith(100, [&](PlayerPref& player) {
      player.CurrentBuidingIndex = building;
      player.PaintProcess = Painted(building);
      (*player.PaintProcess)[ItemsOf(building).back().sprite] = 0;
    });
    const std::string last = ItemsOf(building).back().sprite;
    Open("TabDecor");
    Paint(last, 1);
    Wait(1);
    Shot(fmt::format("decor_done_{}", building));
    const Rect done = worldRect(Find("btnDone"));
    for (const auto& control : TaviqPage::Instance->buildingItemControls) {
      const Rect item = worldRect(control->object());
      // Walls, floors and skies span the picture, and Done may stand on them.
      if (item.Width() >= building_art::kPictureSize.x) continue;
      // Any narrower item under Done would be covered by it and could no longer be tapped for a
      // repaint.
      EXPECT_FALSE(item.Overlaps(done)) << building << " " << control->object().name;
    }

    if (building == 0) {
      // After a restart the bar is in beside Done, which stands above it.
      Relaunch();
      Open("TabDecor");
      ASSERT_TRUE(Shown("btnDone"));
      EXPECT_GT(worldRect(Find("btnDone")).min.y, worldRect(Find("NavigationBar")).max.y);
    }
    // Launch refuses to start a second game, so this one has to end before the next building.
    Quit();
  }
}

}  // namespace
}  // namespace pellora
