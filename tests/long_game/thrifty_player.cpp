// The days of a long game, and the round of each sitting.

#include "long_game/thrifty_player.h"

#include <algorithm>
#include <cstdlib>

#include "app/driver/playing.h"
#include "engine/scene/stage.h"
#include "home/daily/daily_page.h"
#include "home/decoration/taviq_page.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora::long_game {
namespace {

constexpr double kSecondsPerHour = 60 * 60;
constexpr double kSittingSeconds = 30 * 60;

/// From noon to the evening, and from there to the next noon.
constexpr double kHoursAway[] = {7, 16};

/// A player who needs longer than this for each level is as good as stuck.
constexpr int kMostSittingsPerLevel = 10;

constexpr int kLevelsPerEntry = 5;
constexpr int kDailyTries = 2;
constexpr int kMatchesPerSitting = 3;

/// Long enough for the arrival at a page to have begun, and for an effect to have ended.
constexpr double kPause = 1.5;

const RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

// Level 0 means unpainted. Gives null once the whole building is painted, which Paint takes as the
// sign to finish it. Of equal prices the first wins.
const BuildingItemControl* CheapestUnpainted() {
  const BuildingItemControl* cheapest = nullptr;
  for (const auto& control : TaviqPage::Instance->buildingItemControls) {
    if (control->currentLevel != 0) continue;
    const int price = control->buildingItem->lotus_per_upgrade;
    if (!cheapest || price < cheapest->buildingItem->lotus_per_upgrade) cheapest = control.Get();
  }
  return cheapest;
}

}  // namespace

// Random needs a seed at once, but the choice falls in the body, so 0 only fills the place.
// LONG_GAME_SEED overrides the option, which must hold a value by then.
ThriftyPlayer::ThriftyPlayer() : random_(0) {
  if (const char* seed = std::getenv("LONG_GAME_SEED")) options.seed = std::stoull(seed);
  random_ = Random(*options.seed);
}

Diary ThriftyPlayer::Play(const Plan& plan) {
  plan_ = plan;
  diary_.emplace();
  LaunchToHome();
  firstDay_ = WallClock().Now() / kMsPerDay;

  int sittingsWithoutWin = 0;
  for (int sitting = 0;; ++sitting) {
    const int level = Player().Level;
    driver().DrawEvery(plan.drawEvery);
    Sit();
    if (Player().Level >= plan.lastLevel) return *diary_;
    // Counts the sittings in a row that did not raise the level. The tenth ends in Stuck, which
    // does not return.
    sittingsWithoutWin = Player().Level > level ? 0 : sittingsWithoutWin + 1;
    if (sittingsWithoutWin == kMostSittingsPerLevel) Stuck("a win");
    // The first sitting is followed by 7 hours, the second by 16, and so on in turn. These 23
    // hours and two sittings of half an hour make up a day.
    StayAway(kHoursAway[sitting % std::size(kHoursAway)]);
  }
}

// The rounds with limits of their own come first and the levels take the time left, so a sitting
// can run over. Its hours are added at the end, because WriteEntry adds the running sitting itself
// and would otherwise count it twice.
void ThriftyPlayer::Sit() {
  sittingStart_ = GameTime();
  GoHome();
  ReadBoards();
  PlayDaily();
  PlayLuckyChain();
  ClimbLadder();
  PlayLevels();
  hoursBeforeSitting_ += (GameTime() - sittingStart_) / kSecondsPerHour;
}

void ThriftyPlayer::StayAway(double hours) {
  if (plan_.relaunches) return Relaunch(hours * kSecondsPerHour);
  driver().Hide();
  driver().ShiftClock(hours * kSecondsPerHour);
  driver().Show();
}

// Asked between puzzles and not during one, so a puzzle that has begun is played out.
bool ThriftyPlayer::WantsMore() {
  return GameTime() - sittingStart_ < kSittingSeconds && Player().Level < plan_.lastLevel;
}

// With the last entry at 5 this holds at level 10. WriteEntry then sets tally.level to 10, so a
// lost try at that level brings no second entry.
bool ThriftyPlayer::IsEntryDue() {
  return Player().Level % kLevelsPerEntry == 0 && Player().Level > tally.level;
}

void ThriftyPlayer::WriteEntry() {
  tally.level = Player().Level;
  tally.day = static_cast<int>(WallClock().Now() / kMsPerDay - firstDay_) + 1;
  tally.hoursPlayed = hoursBeforeSitting_ + (GameTime() - sittingStart_) / kSecondsPerHour;
  tally.coins = Player().Coin;
  tally.diamonds = Player().Diamond;
  tally.footprint = Footprint::Now();
  diary_->Add(tally);
}

// Something may come up just after the arrival, so home counts only if it is still there after the
// pause.
void ThriftyPlayer::GoHome() {
  const auto settled = [this] {
    if (!Shown("HomePage")) TouchIfReachable("NavigationBar/TabHome");
    if (!IsAtHome()) return false;
    Pass(kPause);
    return IsAtHome();
  };
  Await(settled, "the home page");
}

void ThriftyPlayer::Paint() {
  if (!TaviqPage::Instance->CanPaint()) return;
  Press("TabDecor");
  // Relies on CanPaint holding only while an item is unpainted. After the last item the building
  // is claimed, and the loop goes on with the next one.
  while (TaviqPage::Instance->CanPaint()) {
    Press("btnUpgrade_" + CheapestUnpainted()->buildingItem->sprite);
    Press("DialogPaint/btnColor" + std::to_string(1 + random_.Next(3)));
    Press("DialogPaint/btnYes");
    Pass(2 * kPause);
    ++tally.itemsPainted;
    if (CheapestUnpainted()) continue;

    Press("TaviqPage/btnDone");
    Press("TaviqPage/btnClaim");
    Await([this] { return Reachable("TabHome"); }, "the next building");
  }
  GoHome();
}

void ThriftyPlayer::ReadBoards() {
  if (TouchIfReachable("HomePage/BtnMail")) GoHome();
  for (const auto& [button, close] :
       {std::pair{"HomePage/BtnLeaderboard", "DialogLeaderboard/btnClose"},
        {"HomePage/btnWinStreak", "DialogFortunePathLeaderBoard/btnClose"}}) {
    if (!TouchIfReachable(button)) continue;
    Pass(2 * kPause);
    Press(close);
    GoHome();
  }
}

void ThriftyPlayer::PlayDaily() {
  if (Player().Level < Models().DailyQuestConfigModel.firstLevelToShow) return;
  for (int tries = 0; tries < kDailyTries && DailyPage::CanSelect(WallClock().Today()); ++tries) {
    Press("TabDaily");
    Press("DailyPage/btnPlay");
    if (!GetIntoLevel()) break;
    ++tally.dailies.tries;
    if (Solve("DialogDailyComplete")) {
      ++tally.dailies.wins;
      LeaveResult("DialogDailyComplete/btnHome");
    } else {
      GiveUp();
    }
    Await([this] { return Reachable("TabHome"); }, "the daily page");
    Pass(kPause);
  }
  GoHome();
}

void ThriftyPlayer::PlayLuckyChain() {
  constexpr std::string_view kClaim = "LuckyWinGroup/claim";
  const auto isFree = [this] {
    const auto& steps = Models().LuckyWinChainConfigDataModel.luckyWinChainSteps;
    return !steps.at(Player().LuckyIndex).giftList.empty();
  };
  if (!isFree() || !TouchIfReachable("HomePage/BtnLucky")) return;
  // The step at LuckyIndex is looked up anew on each pass, so the loop stops at the first one
  // without gifts.
  while (isFree() && WantsMore()) {
    if (TouchIfReachable(kClaim)) {
      ++tally.luckyGifts;
    } else {
      TapAnyTile();  // They lie face down.
    }
    Pass(kPause);
  }
  Press("LuckyWinGroup/btnClose");
  GoHome();
}

void ThriftyPlayer::ClimbLadder() {
  if (!TouchIfReachable("HomePage/btnFrog")) return;
  for (int match = 0; match < kMatchesPerSitting; ++match) {
    Pass(kPause);
    if (!Shown("FrogEventPanel/btnPlay")) break;
    const bool costs = Shown("FrogEventPanel/btnPlay/amount");
    const int price = costs ? std::stoi(TextOf("FrogEventPanel/btnPlay/amount")) : 0;
    // With 250 coins a price of 50 leaves exactly 200 and is paid, while 60 ends the round. A free
    // match is played whatever the balance.
    if (costs && Player().Coin - price < kSavings) break;
    PlayMatch();
  }
  Press("FrogEventPanel/btnClose");
  GoHome();
}

bool ThriftyPlayer::PlayMatch() {
  constexpr double kLeapAndChest = 8;
  const int step = Player().CurrentFrogIndex;
  Press("FrogEventPanel/btnPlay");
  Await([this] { return Shown("LevelGui"); }, "an opponent");
  Solve("DialogPvpComplete");
  Press("DialogPvpComplete/btnHome");
  Await([this] { return Shown("FrogEventPanel"); }, "the ladder");
  Pass(kLeapAndChest);
  Await([this] { return Reachable("FrogEventPanel/btnClose"); }, "the frog to land");

  // Solve does not tell a win from a loss here, since a match ends in the same dialog either way.
  // The step does, and it is read after the leap.
  const bool won = Player().CurrentFrogIndex > step;
  ++tally.matches.tries;
  tally.matches.wins += won;
  return won;
}

void ThriftyPlayer::PlayLevels() {
  while (WantsMore()) {
    Press("HomePage/BtnPlay");
    if (!GetIntoLevel()) {
      ++tally.waitsForLives;
      return GoHome();
    }
    // Wins lead straight to the next level until the sitting is over or an entry is due. Painting
    // then comes before the entry, so that the entry counts the new items.
    for (bool next = true; next;) {
      ++tally.levels.tries;
      if (!Solve("DialogComplete")) {
        GiveUp();
        break;
      }
      ++tally.levels.wins;
      // Without this wait, a btnNext that has yet to appear would be taken for the end of the
      // round.
      Await([this] { return Reachable("DialogComplete/btnHome"); }, "the result's buttons");
      next = Shown("DialogComplete/btnNext") && WantsMore() && !IsEntryDue();
      LeaveResult(next ? "DialogComplete/btnNext" : "DialogComplete/btnHome");
    }
    GoHome();
    Paint();
    if (IsEntryDue()) WriteEntry();
  }
}

bool ThriftyPlayer::GetIntoLevel() {
  const auto decided = [this] {
    TouchIfReachable("DialogFortunePath/btnPlay");
    return Shown("LevelGui") || Shown("DialogMoreLives");
  };
  Await(decided, "the level");
  if (Shown("LevelGui")) return true;

  // Remembered before the ad is watched, so that an offered ad rules out paying for a refill even
  // if its button has gone.
  const bool adOffered = Shown("DialogMoreLives/BtnWatch");
  if (adOffered) WatchAd("DialogMoreLives/BtnWatch");
  if (!adOffered && Player().Coin - Models().CoinEconomyModel.RefillPrice >= kSavings) {
    Press("DialogMoreLives/BtnRefill");
  }
  Press("DialogMoreLives/btnClose");
  if (!GameController::Instance->HasLifeToPlay()) return false;
  Press(Shown("HomePage") ? "HomePage/BtnPlay" : "DailyPage/btnPlay");
  // Starts over after the second tap on Play. Without a life the method has already returned, so
  // this does not go round in vain.
  return GetIntoLevel();
}

void ThriftyPlayer::LeaveResult(std::string_view button) {
  Await([&] { return Reachable(button); }, button);
  // The ad is watched only with fewer than 200 coins in hand, as a player with savings does not
  // need it.
  if (Player().Coin < kSavings && Shown("btnX3/watch")) WatchAd("btnX3/watch");
  Press(button);
}

}  // namespace pellora::long_game
