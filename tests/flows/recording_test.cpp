/*
 * Plays the recording scenes, started directly with LaunchScene, through one main path each and
 * then through some edge cases. The table of takes joins a scene's name to a RecordingFlow method.
 * The parameterised test looks its scene up there, plays the method over a saved player of 777
 * coins, quits, and compares the files on disk with those from before. The paths read what is
 * painted through PaintController::Instance and what is held through the scene's LevelController,
 * so a scene must be running before they are called.
 */
#include <algorithm>
#include <set>

#include "ad_scenes/level_gui_ads.h"
#include "ad_scenes/level_gui_ads2.h"
#include "ad_scenes/level_gui_ads_make_over.h"
#include "app/driver/playing.h"
#include "app/scenes.h"
#include "engine/rig/rig.h"
#include "engine/ui/cursor.h"
#include "engine/ui/input_field.h"
#include "flows/flow_test.h"
#include "platform/socket/socket_link.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using testing::Each;
using testing::ElementsAre;

// The paths are public because kTakes takes their addresses at namespace scope, where protected
// members could not be named.
class RecordingFlow : public FlowTest {
 public:
  // The main path of each scene.

  void PaintByHints() {
    // Counted anew at each call: one hint for each item at first, one fewer once the first blob is
    // out, and none after the win.
    const auto hints = [] { return shown::AllNamed("hint").size(); };
    EXPECT_EQ(hints(), Colours().size());
    UntilPlayable();
    Shot("ads_painting");
    // Goes on by threes, a match at a time, until a blob is in the air. The colours are then
    // checked at once, before it can land.
    while (!Shown("blob")) {
      TapWinningTiles(3);
      Wait(0.6);
    }
    EXPECT_EQ(hints(), Colours().size() - 1);
    EXPECT_THAT(Colours(), Each(0)) << "painted before the blob has landed";
    Shot("ads_painting_blob");

    WinLevel();
    Until("btnDone");
    EXPECT_EQ(hints(), 0u);
    EXPECT_EQ(Colours(), LevelGuiAds::Instance->templates);
    Wait(1);
    Shot("ads_painting_done");
    Tap("btnDone");
    Wait(1.1);
    Shot("ads_outro_swing");
    Until("outro");
    Wait(1);
    EXPECT_EQ(Find("frame").anchoredPosition.x, 0);
    EXPECT_EQ(Find("photo").Children().size(), Colours().size());
    Shot("ads_outro");
  }

  void MakeOver() {
    std::vector<int> expected;
    // A reference, since the wrapper has to replace the board's own handler. The screen's handler
    // is copied first and still called, or the scene would not react to the tiles.
    auto& collected = UntilPlayable().OnTileCollect;
    const auto screensOwn = collected;
    collected = [&](int player, Tile& view, TileData& tile, int place) {
      // Place 0 comes once in a match, so 27 tiles give 9 entries. A tile of type 7 is expected to
      // paint 7 % 3 + 1 = 2.
      if (place == 0) expected.push_back(tile.type % 3 + 1);
      screensOwn(player, view, tile, place);
    };
    TapWinningTiles(27);
    Wait(2);
    // The wrapper refers to locals of this method, so it must be off the board before they go out
    // of scope.
    collected = screensOwn;
    EXPECT_EQ(expected.size(), 9u);
    // Cuts the list to the items there are, or fills it with 0 for items that no match has reached
    // yet.
    expected.resize(Colours().size());
    EXPECT_EQ(Colours(), expected);
    Shot("ads_make_over");
    WinLevel();
    Tap("btnDone");
    Until("outro");

    driver().Key("R");
    Wait(3);
    EXPECT_FALSE(Shown("PictureOutro"));
    EXPECT_EQ(Find("easel").OnCanvas().opacity, 1);
    EXPECT_THAT(Colours(), Each(0));
  }

  void PlayOnForFree() {
    const int coins = Player().Coin;
    const int lives = Player().Life;
    LoseLevel();
    Until("DialogGameOverAds");
    Wait(1);
    Shot("ads_game_over");
    Tap("playOn");
    EXPECT_FALSE(Shown("DialogGameOverAds"));
    // The holder keeps 4 tiles after playing on, and neither coins nor lives have paid for it.
    EXPECT_EQ(Held(), 4);
    EXPECT_EQ(Player().Coin, coins);
    EXPECT_EQ(Player().Life, lives);
  }

  void DriveByKeys() {
    const Tile& tile = FreeTile();
    const Sprite released = CurrentCursor();
    Shot("ads_fullscreen");
    driver().Press(shown::PointOn(tile).value());
    EXPECT_NE(CurrentCursor(), released);
    Shot("ads_fullscreen_pressed");
    driver().Release();
    EXPECT_EQ(CurrentCursor(), released);
    Wait(1);
    EXPECT_EQ(Held(), 1);
    driver().Key("S");
    EXPECT_EQ(Held(), 0);

    const std::string first = SpriteOf("background");
    driver().Key("B");
    EXPECT_NE(SpriteOf("background"), first);

    // From 448 the key goes one up, while the end of the run, 449, and a layout from outside it,
    // 20039, both lead to 400.
    for (const auto& [from, to] : {std::pair{20039, 400}, {448, 449}, {449, 400}}) {
      LevelGuiAds2::Instance->layoutId = from;
      driver().Key("N");
      EXPECT_EQ(LevelGuiAds2::Instance->layoutId, to);
    }
    LoseLevel();
    Until("DialogGameOverAds");
    driver().Key("R");
    EXPECT_FALSE(Shown("DialogGameOverAds"));
    EXPECT_EQ(Held(), 0);
  }

  void GrowItemsIn() {
    Tap("map");
    driver().Type("1");
    Tap("option");
    driver().Type("2");
    Shot("ads_scale_up_form");
    Tap("btnStart");
    // Gives the places in the list of the items not yet active, so the order of their arrival can
    // be followed.
    const auto hidden = [] {
      std::vector<int> items;
      for (int item = 0; const auto& view : PaintController::Instance->list) {
        if (!view->object().ActiveSelf()) items.push_back(item);
        ++item;
      }
      return items;
    };
    // Items missing here, such as 0, 1 and 4, show from the start. The others must appear one at a
    // time from the front of this list. The 0.8 s allowed for each covers the 0.5 s delay and 0.2
    // s growth that the form fills in when left empty.
    std::vector<int> waiting{2, 3, 5, 8, 9, 10, 11, 13, 14, 15, 16, 17};
    Wait(0.3);
    while (!waiting.empty()) {
      ASSERT_EQ(hidden(), waiting);
      Until([&] { return hidden() != waiting; }, 0.8);
      waiting.erase(waiting.begin());
      if (waiting.size() == 6) Shot("ads_scale_up");
    }
    // Every item carries the option typed into the form, 2.
    EXPECT_THAT(Colours(), Each(2));
    TapOutside();
    EXPECT_EQ(Get<InputField>("delay").GetText(), "0.5");
    EXPECT_EQ(Get<InputField>("scaleUp").GetText(), "0.2");
  }

  void WinALevel() {
    UntilPlayable();
    EXPECT_EQ(Player().Coin, 10000);
    EXPECT_FALSE(Shown("btnSetting"));
    Shot("recording_level");
    WinLevel();
    UntilPlayable();
    EXPECT_EQ(Player().Level, 1);

    LoseLevel();
    UntilPlayable();
    EXPECT_EQ(Held(), 0);
  }

  void OpenTheChest() {
    Rig& chest = Get<Rig>("skeleton");
    Shot("recording_chest");
    std::vector<std::string> played;
    const Tracked listener;
    chest.Completed.Subscribe(listener, [&](const std::string& name) { played.push_back(name); });
    Tap("btnRun");
    Until([&] { return chest.Animation() == "Open"; });
    // Tapped again while the chest is opening. The list below must still end with one Open and its
    // idle, so the tap may not start the sequence over.
    Tap("btnRun");
    Wait(10);
    EXPECT_THAT(played, ElementsAre("Active", "Active", "Open", "OpenIdle"));
    Shot("recording_chest_open");
  }

  void ClaimALuckyStep() {
    UntilPlayable();
    Shot("recording_lucky");
    WinLevel();
    Tap("claim");
    UntilPlayable();
    EXPECT_EQ(Player().LuckyIndex, 1);
  }

  void ShowMatchResults() {
    // The scene shows its three results in this order, and the home button of one leads to the
    // next.
    for (const char* skin : {"YouWin", "Lose", "Draw"}) {
      Until("btnHome");
      EXPECT_EQ(Get<Rig>("slogan").Skin(), skin);
      Wait(1);
      Shot(std::string("recording_match_") + skin);
      Tap("btnHome");
    }
  }

 protected:
  static std::vector<int> Colours() {
    std::vector<int> colours;
    for (const auto& view : PaintController::Instance->list) colours.push_back(view->currentLevel);
    return colours;
  }

  int Held() { return Get<LevelController>("levelController").CurrentBoard()->GetStackCount(0); }

  // Takes the last tile of the board's list as one that nothing covers; DriveByKeys relies on that
  // when it presses the tile.
  const Tile& FreeTile() {
    LevelController& puzzle = UntilPlayable();
    return puzzle.ViewOf(*puzzle.TilesOnBoard().back());
  }
};

struct Take {
  std::string scene;
  void (RecordingFlow::*play)();
};

// Each name that RecordingSceneNames() gives needs a row here, or its test stops at the lookup.
const Take kTakes[] = {
    {"AdsScene", &RecordingFlow::PaintByHints},
    {"AdsScene2", &RecordingFlow::PlayOnForFree},
    {"AdsSceneMakeOver", &RecordingFlow::MakeOver},
    {"AdsFullscreen", &RecordingFlow::DriveByKeys},
    {"AdsScaleUp", &RecordingFlow::GrowItemsIn},
    {"NewScene", &RecordingFlow::WinALevel},
    {"GameScene", &RecordingFlow::OpenTheChest},
    {"LuckyWinScene", &RecordingFlow::ClaimALuckyStep},
    {"SampleScene", &RecordingFlow::ShowMatchResults},
};

class EveryRecordingScene : public RecordingFlow,
                            public testing::WithParamInterface<std::string> {};

// The first launch exists to put a real save, account and analytics log on disk. Quitting before
// the second comparison brings in whatever a scene would write on its way out.
TEST_P(EveryRecordingScene, PlaysItsMainPathAndLeavesTheRealProgressAlone) {
  const auto take = std::ranges::find(kTakes, GetParam(), &Take::scene);
  ASSERT_NE(take, std::end(kTakes)) << "the scene has no main path here";
  Launch([](PlayerPref& player) { player.Coin = 777; });
  Quit();
  const auto kept = [this] {
    return std::vector{dataFolder.Read("prefs.json"), dataFolder.Read("local_server/accounts.json"),
                       dataFolder.Read("analytics.jsonl")};
  };
  const auto before = kept();

  LaunchScene(take->scene);
  Until(take->scene);
  Wait(0.5);
  EXPECT_EQ(Player().Coin, 777);
  EXPECT_EQ(FindService<SocketLink>(), nullptr);
  (this->*take->play)();
  Quit();
  EXPECT_EQ(kept(), before);
}

// The scene's name becomes the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryRecordingScene, testing::ValuesIn(RecordingSceneNames()),
                         [](const auto& scene) { return scene.param; });

TEST_F(RecordingFlow, AWrongFieldStartsNothingAndIsNamedOnTheErrorLine) {
  struct Case {
    const char* map;
    const char* option;
    const char* delay;
    const char* scaleUp;
    const char* error;
  };
  // The rows also fix the order of the checks: an empty form is blamed on Map, and a bad Option is
  // named once Map is good. The last row leaves Delay empty and is refused for Scale Up, so an
  // empty Delay is accepted.
  const Case cases[] = {
      {"", "", "", "", "Input Map (0-4)"},
      {"99", "1", "", "", "Input Map (0-4)"},
      {"-1", "1", "", "", "Input Map (0-4)"},
      {"1x", "1", "", "", "Input Map (0-4)"},
      {"  ", "1", "", "", "Input Map (0-4)"},
      {"0", "", "", "", "Input Option (1-3)"},
      {"0", "4", "", "", "Input Option (1-3)"},
      {"0", "1", "soon", "", "Input Delay (seconds)"},
      {"0", "1", "", "nan", "Input Scale Up (seconds)"},
  };
  const auto submit = [this](const Case& form) {
    Get<InputField>("map").SetText(form.map);
    Get<InputField>("option").SetText(form.option);
    Get<InputField>("delay").SetText(form.delay);
    Get<InputField>("scaleUp").SetText(form.scaleUp);
    Tap("btnStart");
  };
  LaunchScene("AdsScaleUp");
  Until("form");
  for (const Case& form : cases) {
    // Gives the row's index, which works because form is a reference into the array and not a
    // copy.
    SCOPED_TRACE(&form - cases);
    submit(form);
    EXPECT_EQ(TextOf("err"), form.error);
    EXPECT_TRUE(Colours().empty());
  }
  Shot("ads_scale_up_error");

  // The accepting side of the limits: the highest map and option, blanks around a number, and
  // times of 0.
  submit({" 4 ", "3", "0", "0"});
  Wait(2);
  EXPECT_TRUE(PaintController::Instance->IsDone());
  EXPECT_FALSE(Colours().empty());
  TapOutside();
  EXPECT_TRUE(Shown("form"));
  EXPECT_FALSE(Shown("err"));
}

// The key is pressed while a blob is still flying. Three presses visit three pictures and end on
// the first, and the wait of 2 s gives the old blob time to land before the colours are checked.
TEST_F(RecordingFlow, TheMakeOverKeysGoRoundAndNoOldPaintReachesANewPicture) {
  LaunchScene("AdsSceneMakeOver");
  TapWinningTiles(3);
  Until("blob");
  const auto picture = [] { return PaintController::Instance->list.front()->buildingConfig->name; };
  std::set<std::string> seen;
  const std::string first = picture();
  for (int press = 0; press < 3; ++press) {
    driver().Key("P");
    seen.insert(picture());
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(picture(), first);
  Wait(2);
  EXPECT_THAT(Colours(), Each(0));

  // A short list of layouts makes the round predictable: the first press deals 63 tiles and the
  // second 54.
  LevelGuiAdsMakeOver::Instance->layouts = {404, 400};
  for (const int tiles : {63, 54}) {
    driver().Key("N");
    EXPECT_EQ(UntilPlayable().RemainTiles(), tiles);
  }
}

TEST_F(RecordingFlow, TheThemesGoRoundWithTheFirstShownTwice) {
  LaunchScene("AdsScene2");
  Until("LevelGuiAds2");
  const auto next = [this] {
    LevelGuiAds2::Instance->NextTheme();
    return SpriteOf("background");
  };
  const std::string first = next();
  int others = 0;
  while (next() != first) ASSERT_LT(++others, 100);
  EXPECT_GT(others, 0);
  EXPECT_EQ(next(), first);
  EXPECT_NE(next(), first);
}

// Eight matches are painted before the holder fills. Losing empties the holder but must keep those
// colours, and the level can still be won to its end.
TEST_F(RecordingFlow, ThePaintingGoesOnAfterAFullHolder) {
  LaunchScene("AdsScene");
  TapWinningTiles(24);
  Wait(2);
  const std::vector<int> painted = Colours();
  EXPECT_GT(std::ranges::max(painted), 0);
  LoseLevel();
  Until([this] { return Held() == 0; });
  EXPECT_EQ(Colours(), painted);
  WinLevel();
  Until("btnDone");
}

}  // namespace
}  // namespace pellora
