/*
 * Plays long stretches of the game and checks that it stays small, winnable and unobtrusive. The
 * base class makes the moves and returns a diary, whose entries the fixture compares with bounds.
 * Two more tests follow the first painting hint and measure how often matches are won low and high
 * on the ladder. The kind of build decides how far a game goes and which checks run.
 */
#include <fmt/core.h>

#include <algorithm>

#include "home/decoration/taviq_page.h"
#include "long_game/thrifty_player.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora::long_game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kFastBuild = true;
#else
constexpr bool kFastBuild = false;
#endif

/// A slow build stops once the streak has paid its first chest.
constexpr int kLastLevel = kFastBuild ? 100 : 15;

/// By this level every feature has opened, and its screen has filled its lists and pools.
constexpr int kAllOpen = 35;

class LongGame : public ThriftyPlayer {
 protected:
  static void ExpectFlatFootprint(const Diary& diary) {
    // The events' screens fill when they are first opened, which is after level 10.
    ExpectGrowthWithin(diary.From(10), {.heapMegabytes = 2.5, .objects = 3000, .tweens = 10});
    // In a slow build no entry reaches level 35, so this list is empty and nothing is compared.
    ExpectGrowthWithin(diary.From(kAllOpen), {.heapMegabytes = 0.5, .objects = 300, .tweens = 10});
  }

  static void ExpectNoNagging(const Diary& diary) {
    const Entry end = diary.From(0).back();
    // The counts are cumulative, so a zero here covers the whole game up to level 15. A slow build
    // goes just far enough to write that entry.
    EXPECT_EQ(diary.From(15).front().interstitials, 0);
    EXPECT_LE(end.interstitials, 3 * end.hoursPlayed);
    EXPECT_LE(end.prompts, 2 * end.hoursPlayed);
  }

 private:
  // Compares with the first entry and not with the one before, so that slow, steady growth adds up
  // until it breaks the bound. With 2000 objects at first and 300 allowed, a later entry may have
  // 2300. Shrinking is accepted.
  static void ExpectGrowthWithin(const std::vector<Entry>& entries, Footprint growth) {
    for (const Entry& entry : entries) {
      SCOPED_TRACE(fmt::format("from level {} to {}", entries.front().level, entry.level));
      const Footprint& first = entries.front().footprint;
      EXPECT_LE(entry.footprint.heapMegabytes, first.heapMegabytes + growth.heapMegabytes);
      EXPECT_LE(entry.footprint.objects, first.objects + growth.objects);
      EXPECT_LE(entry.footprint.tweens, first.tweens + growth.tweens);
    }
  }
};

TEST_F(LongGame, AFirstLaunchInvitesToPlayAndTheThirdWinToPaint) {
  LaunchToHome();
  Wait(1);
  Shot("first_launch");
  EXPECT_TRUE(IsAtHome());
  EXPECT_FALSE(Shown("paintTut"));

  Tap("HomePage/BtnPlay");
  for (const char* button : {"btnNext", "btnNext", "btnHome"}) {
    WinLevel();
    Tap(std::string("DialogComplete/") + button);
  }
  // The extra second gives the hand time to become fully opaque.
  const auto expectHand = [this] {
    const Image& hand = *Until("paintTut").Get<Image>();
    Wait(1);
    EXPECT_EQ(hand.color.a, 1);
    EXPECT_TRUE(Reachable("btnUpgrade_01_wall"));
    EXPECT_TRUE(TaviqPage::Instance->CanPaint());
  };
  expectHand();
  Shot("first_paint");

  // Whoever leaves just then is shown again.
  Relaunch();
  expectHand();
}

TEST_F(LongGame, AThriftyPlayerGoesOnPlayingAndPaintingDayAfterDay) {
  const Diary diary = Play({.lastLevel = kLastLevel});
  ExpectFlatFootprint(diary);
  ExpectNoNagging(diary);
  if (!kFastBuild) return;

  const Entry end = diary.From(0).back();
  // About a hundred wins lead to level 100, so a minimum of 115 demands that some tries were lost
  // or rescued.
  EXPECT_THAT(end.levels.tries + end.playOns, AllOf(Ge(115), Le(300))) << "lost at times";
  EXPECT_LE(end.timeOuts, 4);
  EXPECT_LE(end.waitsForLives, end.day);
  EXPECT_GT(std::min({end.dailies.wins, end.matches.wins, end.luckyGifts}), 0);
  EXPECT_FALSE(AppUtils::HasFullPic());
  // Compares levels ten apart, from 10 with 20 up to 90 with 100. This works because entries are
  // written at multiples of five.
  for (int level = 10; level + 10 <= kLastLevel; level += 5) {
    const Entry entry = diary.From(level).front();
    EXPECT_THAT(entry.coins, AllOf(Ge(100), Le(4000))) << "level " << level;
    EXPECT_GE(diary.From(level + 10).front().itemsPainted, entry.itemsPainted + 2)
        << "in the ten levels after " << level;
  }
}

TEST_F(LongGame, AGameThatIsNeverClosedDoesNotGrow) {
  const Diary diary = Play({.lastLevel = kLastLevel, .relaunches = false});
  ExpectFlatFootprint(diary);
  ExpectNoNagging(diary);
}

// Takes a minute or more, so it runs only with --gtest_also_run_disabled_tests.
TEST_F(LongGame, DISABLED_AGameThatIsDrawnStaysWithinItsMemory) {
  constexpr double kBareWindowMegabytes = 104;
  Play({.relaunches = false, .drawEvery = 400});
  fmt::print("Peak resident memory: {:.0f} MB\n", PeakResidentMegabytes());
  // The peak covers the whole process, so tests that ran earlier in it count too. The limit comes
  // to 224 MB.
  EXPECT_LE(PeakResidentMegabytes(), kBareWindowMegabytes + 120);
}

TEST_F(LongGame, TheBotIsBeatenLowOnTheLadderAndHardAtTheTop) {
  if (!kFastBuild) GTEST_SKIP() << "too many matches for this build";
  constexpr int kMatches = 40;
  LaunchToHome([](PlayerPref& player) { player.Level = kAllOpen; });
  const auto winRateAt = [&](int step) {
    int wins = 0;
    for (int match = 0; match < kMatches; ++match) {
      GoHome();
      // Step and coins are set afresh before each match, so earlier results do not shift the odds.
      Player().CurrentFrogIndex = step;
      Player().Coin = 100;
      Press("HomePage/btnFrog");
      wins += PlayMatch();
      Press("FrogEventPanel/btnClose");
    }
    fmt::print("Step {}: {} of {} matches won\n", step, wins, kMatches);
    return static_cast<double>(wins) / kMatches;
  };
  EXPECT_GE(winRateAt(0), 0.6);
  // The last index but one, because PlayMatch recognises a win by a higher index afterwards. With
  // a length of 10 this is 8, and a win leads to 9.
  const int lastLeaf = RemoteConfigManager::Instance().FrogEventDataModel.length - 2;
  // Of 40 matches this asks for 1 to 20 wins, as a single win is a rate of 0.025.
  EXPECT_THAT(winRateAt(lastLeaf), AllOf(Ge(0.02), Le(0.5)));
}

}  // namespace
}  // namespace pellora::long_game
