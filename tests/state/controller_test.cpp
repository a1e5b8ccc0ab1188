/*
 * Runs the game controller, the audio and the vibration on a clock that the tests move by hand.
 * Step advances frames and, with a second argument, the time in milliseconds. Lives, events, sales
 * and notifications are derived from stored time stamps, so the tests jump to just before and just
 * after a limit and compare stamps, clocks and counters. The fixture shortens the periods before
 * it creates the controller, to have known limits.
 */
#include <fmt/core.h>

#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "platform/notifications/desktop_notifications.h"
#include "state/audio/button_sfx.h"
#include "state/audio/vibration_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/setting_pref.h"
#include "state_test.h"

namespace pellora {
namespace {

// The same half hour as the default of 1800 seconds for a life.
constexpr std::int64_t kLife = 30 * kMsPerMinute;
// Notifications are not planned in every frame, and this many frames are enough for one planning.
constexpr int kFramesToPlan = 61;

class Controller : public StateTest {
 protected:
  Controller() {
    Models().IAPSaleModel = {.SaleDurationAsHours = 1.5f, .SaleStartsNHoursLater = 2.7f};
    Models().WinStreakModel.durationInHours = 10;
    Models().LuckyWinChainConfigDataModel.durationInHours = 10;
    Models().FrogEventDataModel.durationInHour = 10;
    Create<GameController>();
    Step();
  }

  static GameController& Game() { return *GameController::Instance; }
  static DesktopNotifications& Notifications() {
    return dynamic_cast<DesktopNotifications&>(Service<NotificationService>());
  }

  /// When the notification will fire; nothing unless it is scheduled.
  static std::optional<std::int64_t> FireTime(int id) {
    // Has to come first, as looking up an id without an entry would throw.
    if (Notifications().Status(id) != NotificationStatus::Scheduled) return std::nullopt;
    return Notifications().Entries().at(id).notification.fireTime;
  }

  RecordedUi ui;
};

TEST_F(Controller, LivesComeBackOneByOneAndStopAtTheMaximum) {
  Player().DecreaseLives(4);
  Step();
  EXPECT_EQ(ui.lifeClock, kLife);

  // Two and a half life times bring back two lives, 1 + 2 = 3, and leave half a life time on the
  // clock.
  Step(2, kLife * 5 / 2);
  EXPECT_EQ(Player().Life, 3);
  EXPECT_EQ(ui.lifeClock, kLife / 2);

  // Far more time than the two missing lives need: the surplus is dropped and the stamp cleared,
  // so it cannot count towards a life lost later.
  Step(1, 9 * kLife);
  EXPECT_EQ(Player().Life, 5);
  EXPECT_EQ(Player().TimeStartRefill, 0);
  EXPECT_EQ(Player().LastTimeFullLife, WallClock().Now());
  EXPECT_EQ(ui.lifeClock, 0);

  const int sequence = Player().Sequence;
  Player().IncreaseLives(1);
  Step(200);
  EXPECT_EQ(Player().Sequence, sequence) << "nothing is saved while nothing happens";
}

TEST_F(Controller, ARefillIsSavedWithItsClock) {
  Player().DecreaseLives(4);
  // The 7 ms past the first life must not be lost: the stamp moves on by one life time and not to
  // the present.
  Step(1, kLife + 7);
  Launch();
  EXPECT_EQ(Player().Life, 2);
  EXPECT_EQ(Player().TimeStartRefill, kNoon + kLife);
}

TEST_F(Controller, ALoweredMaximumLeavesNoClockRunning) {
  Player().DecreaseLives(1);
  Models().MaxLife = 4;
  // Four lives are now full, so the clock has to stop. Were it still running, the life lost next
  // would come back at once and make 4.
  Step(1, 2 * kLife);
  Player().DecreaseLives(1);
  Step();
  EXPECT_EQ(Player().Life, 3);
}

TEST_F(Controller, InfinityLifeHoldsTheLivesUntilItRunsOut) {
  AppUtils::GrantReward({GiftType::InfinityLive, 3600}, {});
  Step(kFramesToPlan, 30 * kMsPerMinute);
  // Has no effect while the infinite lives last.
  Player().DecreaseLives(1);
  EXPECT_EQ(Player().Life, 5);
  EXPECT_EQ(ui.lifeClock, 30 * kMsPerMinute);
  // Not even the sale is announced during this time.
  EXPECT_TRUE(Notifications().Entries().empty());

  // One millisecond before the hour is up it still holds, and at the full hour it is over.
  Step(1, 30 * kMsPerMinute - 1);
  EXPECT_TRUE(Game().IsInfinityLife());
  Step(1, 1);
  EXPECT_FALSE(Game().IsInfinityLife());

  Step(1, 4 * kMsPerHour);
  AppUtils::GrantReward({GiftType::InfinityLive, 60}, {});
  Step();
  // The new grant counts from now and owes nothing to the one that ran out hours ago.
  EXPECT_EQ(ui.lifeClock, kMsPerMinute);
}

TEST_F(Controller, SettingTheClockBackCostsTheLives) {
  // Each stamp in turn is set to the present, and the clock then goes back an hour, which leaves
  // the stamp in the future.
  for (const auto stamp : {&PlayerPref::LastTimeFullLife, &PlayerPref::TimeStartRefill,
                           &PlayerPref::TimeStartInfinityLife}) {
    Player().Life = 3;
    Player().TimeStartRefill = 0;
    // The stamp of the infinite lives matters only while a duration goes with it.
    Player().InfinityLifeDuration = stamp == &PlayerPref::TimeStartInfinityLife ? 3600 : 0;
    Player().*stamp = WallClock().Now();
    Step(1, -kMsPerHour);
    EXPECT_EQ(Player().Life, 0);
    // The lives are gone but can be earned back from the new time on.
    EXPECT_EQ(Player().TimeStartRefill, WallClock().Now());
    EXPECT_EQ(
        Player().LastTimeFullLife + Player().TimeStartInfinityLife + Player().InfinityLifeDuration,
        0);
  }
}

TEST_F(Controller, SalesAlternateWithGapsOfWholeHours) {
  // The gap of 2.7 hours counts as 2, so the sale opens exactly two hours after the start.
  Step(1, 2 * kMsPerHour - 1);
  EXPECT_FALSE(AppUtils::IsInSaleTime());
  Step(1, 1);
  EXPECT_TRUE(AppUtils::IsInSaleTime());
  Step(1, 5 * kMsPerHour);
  // After a long absence the next gap counts from the return and not from the sale that was
  // missed.
  EXPECT_EQ(Player().TimeStartSale, WallClock().Now() + 2 * kMsPerHour);
}

TEST_F(Controller, TheFrogEventEndsOnTheDotAndTheStreakJustAfter) {
  // No period runs until the player reaches the event's level.
  EXPECT_EQ(Player().TimeStartFrogEvent, 0);
  Player().Level = Models().FrogEventDataModel.firstLevelToShow;
  Step();
  EXPECT_EQ(Player().TimeStartFrogEvent, kNoon);
  Player().CurrentFrogIndex = Player().FrogEventPlayCount = Player().CollectedFrogGiftIndex = 2;
  Player().CurrentWinStreak = Game().CurrentWinStreak = 4;

  Step(1, 10 * kMsPerHour - 1);
  EXPECT_EQ(Game().frogEventRemaining, 1);
  EXPECT_EQ(Game().winStreakRemaining, 1);
  // At exactly ten hours the frog event is reset while the streak still stands, and the streak
  // goes one millisecond later.
  Step(1, 1);
  EXPECT_EQ(
      Player().CurrentFrogIndex + Player().FrogEventPlayCount + Player().CollectedFrogGiftIndex, 0);
  EXPECT_EQ(Game().CurrentWinStreak, 4);
  Step(1, 1);
  EXPECT_EQ(Game().CurrentWinStreak + Player().CurrentWinStreak, 0);
  EXPECT_EQ(Player().TimeStartWinStreak, WallClock().Now());
}

TEST_F(Controller, TheLuckyChainCatchesUpALongAbsenceAtOnceOnItsOwnBeat) {
  // In 34 hours three periods of ten pass and 4 hours of the fourth, which leaves 6. In the second
  // row 8760 periods of an hour pass, far too many to catch up one per frame in the three frames
  // given.
  const struct {
    int hours;
    std::int64_t away, passed;
  } absences[] = {{10, 34 * kMsPerHour, 30 * kMsPerHour},
                  {1, 365 * kMsPerDay + 25 * kMsPerMinute, 365 * kMsPerDay}};
  for (const auto& [hours, away, passed] : absences) {
    SCOPED_TRACE(fmt::format("{} h periods, {} ms away", hours, away));
    Models().LuckyWinChainConfigDataModel.durationInHours = hours;
    const std::int64_t start = Player().TimeStartLucky = WallClock().Now();
    Player().LuckyIndex = 4;
    const int sequence = Player().Sequence;
    Step(3, away);
    // The start moves by whole periods, so the chain keeps its beat instead of restarting at the
    // return.
    EXPECT_EQ(Player().TimeStartLucky, start + passed);
    EXPECT_EQ(Game().GetLuckyRemaining(), hours * kMsPerHour - (away - passed));
    EXPECT_EQ(Player().LuckyIndex, 0);
    // One for the chain, and one for each other period that restarts.
    EXPECT_LE(Player().Sequence - sequence, 4);
  }
}

TEST_F(Controller, TheRunningStreakOutlivesAnEchoOfTheAccountButNotAClearing) {
  Game().CurrentWinStreak = 4;
  // The restored start is that of the running period, so the streak in memory still belongs to it.
  Player().Restore(UserInfo{.timeStartWinStreak = kNoon});
  EXPECT_EQ(Game().CurrentWinStreak, 4);
  Player().Restore(std::nullopt);
  EXPECT_EQ(Game().CurrentWinStreak, 0);
}

TEST_F(Controller, ASecondControllerDoesNothing) {
  GameController& first = Game();
  GameController& second = Create<GameController>();
  Step();
  EXPECT_EQ(&Game(), &first);
  // Stays at 0 because the second controller leaves its update to the first.
  EXPECT_EQ(second.winStreakRemaining, 0);
}

TEST_F(Controller, TheLifeNotificationFollowsTheLivesAndIsDeliveredWhenTheyAreFull) {
  Player().DecreaseLives(2);
  Step(kFramesToPlan, 1000);
  // Planned from the stamp of the first lost life, so the second that has passed since does not
  // shift it.
  EXPECT_EQ(FireTime(NotificationId::LIFE), kNoon + 2 * kLife);
  EXPECT_EQ(FireTime(NotificationId::SALE), kNoon + 2 * kMsPerHour);

  Player().IncreaseLives(2);
  Step(kFramesToPlan);
  EXPECT_EQ(FireTime(NotificationId::LIFE), std::nullopt);

  Player().DecreaseLives(1);
  Step(kFramesToPlan, 1000);
  Step(kFramesToPlan, kLife);
  EXPECT_EQ(Notifications().Status(NotificationId::LIFE), NotificationStatus::Delivered);

  Player().DecreaseLives(1);
  Step(kFramesToPlan, 1000);
  // The first planning only clears the delivered entry, and the next one schedules the new
  // notification.
  EXPECT_EQ(Notifications().Status(NotificationId::LIFE), NotificationStatus::Unknown);
  Step(kFramesToPlan);
  EXPECT_TRUE(FireTime(NotificationId::LIFE));
}

TEST_F(Controller, FixedHoursAreThoseOfTheLocalDay) {
  Models().PushNotificationModels = {{.channelId = 7, .schedules = {9, 13, 20}}};
  WallClock().SetUtcOffset(2 * kMsPerHour + 10 * kMsPerMinute);
  Step(kFramesToPlan);
  // Noon is 14:10 in local time, so 9 and 13 are over and 20:00 is 5 hours 50 minutes away.
  EXPECT_EQ(FireTime(7), kNoon + 5 * kMsPerHour + 50 * kMsPerMinute);

  Notifications().CancelAll();
  Step(kFramesToPlan, 7 * kMsPerHour);
  // It is now 21:10 and the hours of the day are used up. Nothing is planned for the next day yet.
  EXPECT_EQ(FireTime(7), std::nullopt);
}

class Audio : public StateTest {
 protected:
  AudioManager& audio = Create<AudioManager>();
};

TEST_F(Audio, EveryEffectPlaysUnlessSoundIsOffAndLeavesNothingBehind) {
  // Starts below 0, so an index without an effect has to pass quietly.
  for (int index = -1; index <= 6; ++index) audio.PlayEffect(index);
  SettingPref::Instance().IsSoundOn = false;
  audio.PlayEffect(AudioManager::SFX_TAP);
  for (const char* name :
       {"tap", "pop", "level_start", "level_complete", "camera_capture", "open_chest"}) {
    EXPECT_EQ(Sounds().TimesHeard(std::string("sounds/") + name), 1) << name;
  }
  Step(600);
  // Effects that have ended must remove their objects, or these would pile up.
  EXPECT_TRUE(audio.object().Children().empty());
}

TEST_F(Audio, ACheckedEffectIsNotRepeatedAtOnceButAClockSetBackDoesNotSilenceIt) {
  // The fourth wait sets the clock back an hour. The time since the last sound is then negative,
  // and taking that for a short wait would silence the effect until the clock caught up.
  const std::int64_t waits[] = {0, 80, 40, -kMsPerHour, 30};
  for (const std::int64_t wait : waits) {
    Step(1, wait);
    audio.PlayEffect(AudioManager::SFX_POP, true);
  }
  EXPECT_EQ(Sounds().TimesHeard("sounds/pop"), 3);
}

TEST_F(Audio, TheMusicFadesOutAndInAndAFadeCanBeCutShort) {
  audio.PlayBGMusic(0);
  // The second call finds the music playing and must not start it again.
  audio.PlayBGMusic(0);
  EXPECT_EQ(Sounds().TimesHeard("sounds/music"), 1);

  audio.PauseBgMusic();
  Step(15);
  audio.OnBgMusic();
  // Cutting the fade short leaves the volume where it was. The 90 frames then show that nothing
  // moves it any further or stops the music.
  const float volume = audio.bgMusic.volume;
  Step(90);
  EXPECT_TRUE(audio.bgMusic.IsPlaying());
  EXPECT_EQ(audio.bgMusic.volume, volume);

  audio.PauseBgMusic();
  Step(90);
  EXPECT_FALSE(audio.bgMusic.IsPlaying());
  // After a complete fade the music has stopped, so it is started again and rises to full volume.
  audio.OnBgMusic();
  Step(90);
  EXPECT_TRUE(audio.bgMusic.IsPlaying());
  EXPECT_EQ(audio.bgMusic.volume, 1);
}

TEST_F(StateTest, MusicThatWasSwitchedOffStartsMuted) {
  // Set before the manager exists, which is why this test does not use the fixture that creates
  // one.
  SettingPref::Instance().IsMusicOn = false;
  Create<AudioManager>().PlayBGMusic(0);
  EXPECT_EQ(Sounds().TimesHeard("sounds/music"), 0);
}

TEST_F(Audio, AButtonSoundsWhenPressed) {
  Stage& stage = Stage::Current();
  kit::Button(stage.Scene(), "BtnPlay", {.label = "Play"}).object().Add<ButtonSfx>();
  Step();
  // There is no release, so the sound belongs to the press. The empty point is the origin of the
  // canvas, where the button stands.
  stage.Send({.kind = InputEvent::Kind::PointerDown, .point = stage.canvas.ToScreen({})});
  Step();
  EXPECT_EQ(Sounds().TimesHeard("sounds/tap"), 1);
}

TEST_F(StateTest, VibrationIsOffUntilThePlayerSwitchesItOn) {
  struct Felt : Haptics {
    void Play(HapticKind kind) override { kinds.push_back(kind); }
    std::vector<HapticKind> kinds;
  };
  const Felt& felt = Context::Current().Provide<Haptics, Felt>();
  // Nothing was set before this call, so it shows the default, and the list at the end must not
  // contain it.
  VibrationManager::VibrateLight();
  SettingPref::Instance().IsVibrationOn = true;
  VibrationManager::VibrateRigid();
  EXPECT_THAT(felt.kinds, testing::ElementsAre(HapticKind::RigidImpact));
}

}  // namespace
}  // namespace pellora
