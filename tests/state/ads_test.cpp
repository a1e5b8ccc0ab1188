/*
 * Checks how ad requests travel from the controller and the manager to the overlay and come back
 * as results. The overlay keeps the callbacks of the consent sheet and of the card, so a test
 * decides when each is answered and then steps the frames in which late results arrive. The
 * manager can show nothing until the sheet is answered, so the tests consent first or check what
 * happens without it. What the ads report is read from files in the test's folder.
 */
#include "platform/ads/house_ads.h"
#include "platform/analytics/file_analytics.h"
#include "platform/desktop/overlay.h"
#include "state/ads/ads_controller.h"
#include "state/ads/ads_manager.h"
#include "state/prefs/remote_pref.h"
#include "state/state_test.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Leaves it to the test to answer the sheet and to end the card.
struct ManualOverlay final : Overlay {
  void ShowSheet(const Sheet&, const Tracked&, std::function<void(bool)> answered) override {
    answer = std::move(answered);
  }
  // The stored callback doubles as the sign that a card is up: helpers and tests look at whether
  // it is empty.
  void ShowCard(const AdCard&, const Tracked&, std::function<void(bool)> ended) override {
    end = std::move(ended);
  }
  void ShowBanner(int, BannerSize, AdPosition) override { banner = true; }
  void HideBanner() override { banner = false; }

  std::function<void(bool)> answer;
  std::function<void(bool)> end;
  bool banner = false;
};

class Ads : public StateTest {
 protected:
  Ads() { Start(); }

  /// Runs up to the consent sheet.
  void Start() {
    Context& context = Context::Current();
    // The pointer is set anew at each start, because a test that launches again must look at the
    // new overlay, whose callbacks are empty.
    overlay = &context.Provide<Overlay, ManualOverlay>();
    context.Provide<AdsService, HouseAds>(folder.Path());
    context.Provide<AttributionService, FileAttribution>(folder.Path());
    context.Provide<AnalyticsService, FileAnalytics>(folder.Path());
    Create<AdsManager>();
    Step(2);
  }

  // Needs a sheet on screen, as calling an empty answer would throw.
  void Consent() {
    overlay->answer(true);
    Step();
  }

  void EndCard(bool ranOut) {
    EXPECT_TRUE(AdsManager::IsAdOnScreen());
    // The callback is taken out before it runs, so that afterwards a filled one can only belong to
    // a newer card.
    std::exchange(overlay->end, nullptr)(ranOut);
    EXPECT_FALSE(AdsManager::IsAdOnScreen());
    Step();
  }

  /// Whether the request put a card up, which is then closed.
  bool ShowsInter(int type, bool ignoreCondition = false) {
    AdsController::Instance->ShowInter(type, ignoreCondition);
    // The controller decides within the call, so no frame is needed before looking for the card.
    if (!overlay->end) return false;
    EndCard(false);
    return true;
  }

  // The level has to be set before the controller is created, since levels gained are counted from
  // the one it starts with.
  void StartController(int level) {
    Player().Level = level;
    Create<AdsController>();
    Step();
  }

  AdsManager::Callback Record() {
    return [this](AdResult result) { results.push_back(result); };
  }

  static AdsManager& Manager() { return *AdsManager::Instance; }

  ManualOverlay* overlay = nullptr;
  // Lives as long as the fixture, so results asked for on its behalf are delivered.
  Tracked screen;
  std::vector<AdResult> results;
};

TEST_F(Ads, NothingIsReadyBeforeConsentWhichIsAskedOnlyOnce) {
  Manager().ShowReward(0, screen, Record());
  // Refused for now but remembered: the banner comes up after the consent without a second
  // request.
  Manager().ShowBanner(true);
  EXPECT_THAT(results, ElementsAre(AdResult::NotReady));
  EXPECT_FALSE(overlay->banner);
  Consent();
  EXPECT_TRUE(overlay->banner);

  Launch();
  Start();
  Step();
  // The new overlay was given no sheet, so the earlier answer has outlived the launch.
  EXPECT_FALSE(overlay->answer);
  Manager().ShowReward(0, screen, Record());
  EXPECT_TRUE(overlay->end);
}

TEST_F(Ads, EitherRewardedKindPaysWhenItRunsOutAndFailsASecondAfterAnEarlyClose) {
  Consent();
  for (const auto show : {&AdsManager::ShowReward, &AdsManager::ShowRewardInter}) {
    results.clear();
    (Manager().*show)(AdsType::REWARD_SHUFFLE, screen, Record());
    EndCard(true);
    // Waits well past the second after which an early close fails, to show that no failure follows
    // the success.
    Step(120);
    EXPECT_THAT(results, ElementsAre(AdResult::Success));

    results.clear();
    (Manager().*show)(AdsType::REWARD_SHUFFLE, screen, Record());
    EndCard(false);
    // EndCard has already stepped once, so 56 frames bring no result and the next ten do.
    Step(55);
    EXPECT_THAT(results, IsEmpty());
    Step(10);
    EXPECT_THAT(results, ElementsAre(AdResult::InCompleted));
  }
  const std::string events = folder.Read("analytics.jsonl");
  EXPECT_THAT(events, HasSubstr(R"("ad_reward_show","parameters":{"type":4})"));
  EXPECT_THAT(events, HasSubstr(R"("ad_reward_complete","parameters":{"type":4})"));
  EXPECT_THAT(folder.Read("attribution.jsonl"),
              HasSubstr(R"("source":"house_ads","revenue":0.01425,"currency":"USD")"));
}

TEST_F(Ads, AnAdStartedRightAfterAnEarlyCloseStillPays) {
  Consent();
  Manager().ShowReward(0, screen, Record());
  EndCard(false);
  Manager().ShowReward(0, screen, Record());
  // The second card is still up while the failure of the first falls due, so both results must
  // arrive, in this order.
  Step(120);
  EndCard(true);
  EXPECT_THAT(results, ElementsAre(AdResult::InCompleted, AdResult::Success));
}

TEST_F(Ads, AScreenThatIsGoneIsNotCalledBack) {
  Consent();
  // The temporary is destroyed at the end of this statement, while the card is still up.
  Manager().ShowReward(0, Tracked(), Record());
  EndCard(true);
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(Ads, AFailedLoadIsRetriedAtTheNextRequestForWhichAnInterstitialMayStandIn) {
  // Without an id the load that follows the consent fails.
  Manager().rewardId.clear();
  Consent();
  Manager().showRewardInter = true;
  Manager().ShowReward(0, screen, Record());
  // The card is an interstitial, which pays although it is closed early.
  EndCard(false);
  EXPECT_THAT(results, ElementsAre(AdResult::Success));

  results.clear();
  Manager().showRewardInter = false;
  Manager().rewardId = "mended";
  // This request still finds nothing and is told so, but it starts the new load, which is ready a
  // frame later.
  Manager().ShowReward(0, screen, Record());
  Step();
  Manager().ShowReward(0, screen, Record());
  EndCard(true);
  EXPECT_THAT(results, ElementsAre(AdResult::NotReady, AdResult::Success));
}

TEST_F(Ads, InterstitialsPassEveryGate) {
  Consent();
  // The defaults pass every gate, and a case changes what it needs to. Going from 6 to 9 stays
  // below the first level of 10, and 59 seconds fall short of the interval of 60. Ignoring the
  // conditions lifts the level and launch gates, but not the interval or the purchase.
  const struct {
    const char* what;
    int launch = 1, from = 10, gained = 3, type = 1, waited = 60;
    bool ignoreCondition = false, noAds = false;
    // Levels to gain, by launch: the first needs 3 and the second 1, while the fifth, past the
    // end, needs none.
    std::vector<int> byLaunch{3, 1, 0};
    bool shows = false;
  } cases[] = {
      {.what = "all open", .shows = true},
      {.what = "placement", .type = 2},
      {.what = "interval", .waited = 59, .ignoreCondition = true},
      {.what = "no-ads", .ignoreCondition = true, .noAds = true},
      {.what = "first level", .from = 6},
      {.what = "first launch", .gained = 2},
      {.what = "ignored", .from = 0, .gained = 0, .ignoreCondition = true, .shows = true},
      {.what = "second launch, too few", .launch = 2, .gained = 0},
      {.what = "second launch", .launch = 2, .gained = 1, .shows = true},
      {.what = "past the list", .launch = 5, .gained = 0, .shows = true},
      {.what = "empty list", .gained = 0, .byLaunch = {}, .shows = true},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.what);
    Models().InterstitialModel = {.doNotShowInterUntilPlayNLevelBySessions = given.byLaunch,
                                  .FirstInterLevel = 10,
                                  .types = {0, 1},
                                  .interval = 60};
    RemotePref::Instance().LaunchCount = given.launch;
    Player().NoAdsPurchased = given.noAds;
    StartController(given.from);
    Player().Level += given.gained;
    Step(1, given.waited * kMsPerSecond);
    EXPECT_EQ(ShowsInter(given.type, given.ignoreCondition), given.shows);
    // The card just shown restarts the interval, which holds even for a request that ignores the
    // conditions.
    EXPECT_FALSE(ShowsInter(given.type, given.ignoreCondition)) << "a second one at once";
  }
}

TEST_F(Ads, TheBannerWaitsForItsLevelAndCanAlwaysBeHidden) {
  Consent();
  Models().InterstitialModel.FirstBannerLevel = 5;
  StartController(4);
  const auto request = [this](bool visible) {
    AdsController::Instance->ShowBanner(visible);
    return overlay->banner;
  };
  EXPECT_FALSE(request(true));
  Player().Level = 5;
  EXPECT_TRUE(request(true));
  Player().NoAdsPurchased = true;
  // Hiding must get through after the purchase too, or a banner already up would stay.
  EXPECT_FALSE(request(false));
  EXPECT_FALSE(request(true));
}

}  // namespace
}  // namespace pellora
