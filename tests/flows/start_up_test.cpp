/*
 * Starts, quits and relaunches the game to check the way from the splash scene to the home page
 * and what survives between runs. The splash tests follow the loading bar, the cloud that hides
 * the change of scene and the consent sheet. The others compare the saved player, the persistent
 * managers and the save file before and after a new start.
 */
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "foundation/widgets/cloud.h"
#include "state/controller/game_controller.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using StartUpFlow = FlowTest;

TEST_F(StartUpFlow, TheBarFillsAndTheCloudClosesBeforeHomeIsShown) {
  Launch();
  EXPECT_EQ(TextOf("textLoading"), "Loading");
  Wait(0.7);
  EXPECT_EQ(TextOf("textLoading"), "Loading..");
  // The fill follows the time closely: 0.7 seconds give about 0.7 of the bar.
  EXPECT_NEAR(Get<Image>("loadingBar").fillAmount, 0.7, 0.05);
  EXPECT_FALSE(Shown("ConsentSheet"));
  Shot("splash");

  Until([] { return Cloud::Instance->IsShowing(); });
  EXPECT_EQ(Get<Image>("loadingBar").fillAmount, 1);
  EXPECT_FALSE(Shown("Home"));

  Until("Home", 2);
  // Home appears while the cloud is still closed, so the player never sees the scenes change; the
  // consent sheet comes only once it has opened.
  EXPECT_TRUE(Cloud::Instance->IsShowing());
  EXPECT_FALSE(Shown("SplashScene"));
  Shot("splash_cloud");
  Until("ConsentSheet");
  EXPECT_FALSE(Cloud::Instance->IsShowing());
  UntilHome();
  Relaunch();
  EXPECT_FALSE(Shown("ConsentSheet"));
}

TEST_F(StartUpFlow, ProgressAndRemoteValuesAreThereAfterARelaunch) {
  SetRemote(R"({"start_live": 7})");
  LaunchToHome([](PlayerPref& player) { player.Coin = 1234; });
  EXPECT_EQ(Player().Life, 7);
  Player().DecreaseLives(2);
  Quit();
  EXPECT_EQ(SavedPlayer().Life, 5);

  Relaunch(24 * 60 * 60);
  EXPECT_EQ(Player().Coin, 1234);
  // The save held 7 - 2 = 5 lives. A day away refills them to the remote value of 7, while the
  // coins stay as saved.
  EXPECT_EQ(Player().Life, 7);
}

TEST_F(StartUpFlow, RunningAgainKeepsOneOfEachManager) {
  LaunchToHome();
  const Handle<GameController> first = GameController::Instance;
  // Counted before the second run through the splash scene, so that a manager added twice would
  // raise the number.
  const std::size_t persistent = Find("Persistent").Children().size();
  driver().Key("F12");
  ASSERT_TRUE(Shown("IngameDebugConsole"));

  Stage::Current().LoadScene(SceneIndex::Splash);
  Until("SplashScene");
  EXPECT_FALSE(Shown("IngameDebugConsole"));
  UntilHome();
  EXPECT_TRUE(first);
  EXPECT_TRUE(ConnectionManager::Instance->IsConnected());
  EXPECT_EQ(Find("Persistent").Children().size(), persistent);
}

TEST_F(StartUpFlow, ASceneOpenedByNameWorksOnACopyOfTheSave) {
  LaunchToHome([](PlayerPref& player) { player.Coin = 50; });
  Quit();
  const std::string before = dataFolder.Read("prefs.json");

  LaunchScene("Home");
  EXPECT_TRUE(GameController::Instance);
  EXPECT_EQ(Player().Coin, 50);
  Player().Coin = 10000;
  PlayerPref::Save();
  Wait(1);
  EXPECT_FALSE(ConnectionManager::Instance->IsConnected());
  Quit();
  // Compares the whole file, so even an explicit Save in a scene opened by name must leave the
  // real save untouched.
  EXPECT_EQ(dataFolder.Read("prefs.json"), before);

  LaunchToHome();
  EXPECT_EQ(Player().Coin, 50);
}

}  // namespace
}  // namespace pellora
