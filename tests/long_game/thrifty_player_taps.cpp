// Waiting, tapping, and seeing to whatever comes up unasked.

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/stage.h"
#include "long_game/thrifty_player.h"
#include "state/prefs/player_pref.h"

namespace pellora::long_game {
namespace {

/// Hours of play fit into seconds only when frames are long, as on a very slow machine.
constexpr int kFramesPerStep = 9;

// Serves both as the pause before a tap and as the interval at which Await looks again.
constexpr double kGlance = 0.45;
constexpr double kLongestWait = 90;

constexpr std::string_view kAd = "HouseAdCard";

constexpr std::string_view kPromptRefusals[] = {
    "DialogRateUs/btnClose",
    "DialogGoldReserve/btnClose",
    "btnX3/noThanks",
};

constexpr std::string_view kClaims[] = {
    "DialogOpenChest/btnClaim",         "DialogOpenPvpChest/btnClaim", "DialogComplete/btnClaim",
    "DialogGoldenQuestReward/btnClaim", "DialogMail/btnClaim",         "DialogWeekScoreInfo/btnTap",
};

}  // namespace

// Time is rounded to whole steps of nine frames, so a span under half a step passes no time. Await
// relies on a glance being longer than that, since its deadline is in game time.
void ThriftyPlayer::Pass(double seconds) {
  const auto steps = std::llround(seconds * Driver::kFramesPerSecond / kFramesPerStep);
  for (int step = 0; step < steps; ++step) driver().Step(kFramesPerStep);
}

// Counts only a fall in coins that shows right after the tap; a gain adds nothing.
void ThriftyPlayer::Touch(Vec2 point) {
  const int coins = Player().Coin;
  driver().Tap(point);
  tally.coinsSpent += std::max(coins - Player().Coin, 0);
}

// Looks twice, because the target may be covered or gone after the glance. The centre is read
// after the glance too, so a target that moved is still hit.
bool ThriftyPlayer::TouchIfReachable(std::string_view name) {
  if (!Reachable(name)) return false;
  Pass(kGlance);
  if (!Reachable(name)) return false;
  Touch(shown::CentreOf(Find(name)));
  return true;
}

void ThriftyPlayer::Press(std::string_view name, Caller caller) {
  Await([&] { return TouchIfReachable(name); }, name, caller);
}

// Interruptions go first: in a round that answered one, `done` is not asked at all. That matters
// to Press, whose condition does the tapping. Time spent on interruptions counts towards the
// deadline.
void ThriftyPlayer::Await(const std::function<bool()>& done, std::string_view what, Caller caller) {
  const double deadline = GameTime() + kLongestWait;
  while (AnswerInterruption() || !done()) {
    if (GameTime() > deadline) Stuck(what, caller);
    Pass(kGlance);
  }
}

void ThriftyPlayer::WatchAd(std::string_view button) {
  Press(button);
  Until(kAd);
  UntilGone(kAd);
  Pass(kGlance);
  ++tally.adsChosen;
}

// Deals with one thing at most and returns true if it did, so that Await comes round again for the
// next.
bool ThriftyPlayer::AnswerInterruption() {
  if (Shown(kAd)) {
    ++tally.interstitials;
    UntilGone(kAd);
    return true;
  }
  for (const std::string_view refusal : kPromptRefusals) {
    if (!TouchIfReachable(refusal)) continue;
    ++tally.prompts;
    return true;
  }
  return std::ranges::any_of(kClaims, [this](auto claim) { return TouchIfReachable(claim); });
}

void ThriftyPlayer::Stuck(std::string_view what, Caller caller) {
  Shot("stuck");
  Stop(fmt::format("stuck on level {}, waiting for {}{}", Player().Level + 1, what, Whereabouts()),
       caller);
}

}  // namespace pellora::long_game
