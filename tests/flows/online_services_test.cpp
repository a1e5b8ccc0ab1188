#include "flows/flow_test.h"
#include "platform/social/social_network.h"
#include "state/ads/ads_manager.h"
#include "state/controller/game_controller.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

using OnlineServicesFlow = FlowTest;

TEST_F(OnlineServicesFlow, AHouseAdPaysOnlyWhenItIsWatchedToTheEnd) {
  Launch();
  Until("ConsentSheet");
  Wait(0.4);
  Shot("ads_consent");
  UntilHome();
  const Tracked screen;
  int rewards = 0;
  const auto watch = [&] {
    AdsManager::Instance->ShowReward(AdsType::REWARD_X3, screen, [&](AdResult result) {
      // Adds 1 for an ad that was watched to its end and 0 for any other result.
      rewards += result == AdResult::Success;
      ToastAdFailure(result);
    });
  };

  watch();
  Wait(2.5);
  EXPECT_EQ(TextOf("HouseAdCard/countdown"), "Reward in 3");
  Shot("ads_card");
  Tap("HouseAdCard/btnCloseAd");
  UntilText("Ads is not watch completely");
  EXPECT_EQ(rewards, 0);

  watch();
  // Asked for while the first card is still up, so this one fails with the message. The first runs
  // on undisturbed and pays once.
  watch();
  UntilText("Ads is not ready!");
  UntilGone("HouseAdCard");
  EXPECT_EQ(rewards, 1);

  AdsManager::Instance->ShowBanner(true);
  Until("HouseBanner");
  AdsManager::Instance->ShowBanner(false);
  EXPECT_FALSE(Shown("HouseBanner"));
}

TEST_F(OnlineServicesFlow, TheSocialProfileLoadsAfterAConfirmedLoginWhichLasts) {
  LaunchToHome();
  const Tracked screen;
  std::optional<SocialResult> answer;
  const auto keep = [&answer](const SocialResult& result) { answer = result; };
  Service<SocialNetwork>().LogIn({}, screen, keep);
  Wait(0.4);
  Shot("social_login");
  Tap("LoginSheet/btnCancel");
  UntilGone("LoginSheet");
  EXPECT_TRUE(answer.value().cancelled);
  EXPECT_FALSE(Service<SocialNetwork>().IsLoggedIn());

  Service<SocialNetwork>().LogIn({}, screen, keep);
  Tap("LoginSheet/btnConfirm");
  // Starts the game again, so the name, friends and picture below can only come from a login that
  // was kept.
  Relaunch();
  GameController::Instance->CheckFBLoginStatus();
  Wait(0.2);
  EXPECT_EQ(GameController::Instance->displayName, "Alex Meadow");
  EXPECT_THAT(GameController::Instance->friends, testing::Contains("friend-ivy"));
  EXPECT_TRUE(GameController::Instance->GetSocialAvatar());

  Service<SocialNetwork>().ShareLink({.title = "Pellora", .description = "Play with me!!!"}, screen,
                                     keep);
  Wait(0.4);
  Shot("social_share");
  // Drops the answer left by the login. If sharing never answered, value() would throw here
  // instead of passing on the old result.
  answer.reset();
  Tap("ShareSheet/btnConfirm");
  EXPECT_FALSE(answer.value().cancelled);
  EXPECT_EQ(answer->id, "");

  Service<SocialNetwork>().LogOut();
  EXPECT_FALSE(GameController::Instance->GetSocialAvatar());
  Relaunch();
  EXPECT_EQ(RemotePref::Instance().UserInfo.value().name, "Alex Meadow") << "as the server has it";
}

TEST_F(OnlineServicesFlow, WithItsServerUnreachableTheGameStartsAndSaves) {
  // Set before the launch, as the connection is tried while the game starts. Nothing is expected
  // to answer there, and home must still be reached.
  options.server = "ws://127.0.0.1:1";
  LaunchToHome();
  EXPECT_EQ(ConnectionManager::WhyOffline(), "Could not connect to server");
  Player().Coin = 77;
  // Saved while offline. The relaunch without that server has to find the 77 coins again.
  PlayerPref::Save();
  options.server.clear();
  Relaunch();
  EXPECT_EQ(ConnectionManager::WhyOffline(), std::nullopt);
  EXPECT_EQ(Player().Coin, 77);
}

}  // namespace
}  // namespace pellora
