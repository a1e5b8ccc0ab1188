#pragma once

#include <functional>
#include <optional>

#include "engine/core/random.h"
#include "flows/flow_test.h"
#include "long_game/diary.h"

namespace pellora::long_game {

struct Plan {
  int lastLevel = 100;

  /// Between sittings the game is closed; otherwise its window is only hidden.
  bool relaunches = true;

  /// Really draws one frame in so many. 0 draws none.
  int drawEvery = 0;
};

/// Somebody who plays twice a day, at a human pace and with no tricks, tries everything that is
/// free, keeps some coins in hand and never pays money. The test fails when they find no way on.
class ThriftyPlayer : public FlowTest {
 protected:
  ThriftyPlayer();

  /// From a first launch until the plan's last level is won.
  Diary Play(const Plan& plan);

  /// From the open ladder and back to it. Tells whether the match was won.
  bool PlayMatch();

  void GoHome();

  /// Waits for the object, seeing to whatever comes up, and taps it.
  void Press(std::string_view name, Caller caller = Caller::current());

  /// Lets time pass, seeing to whatever comes up, until `done` holds.
  void Await(const std::function<bool()>& done, std::string_view what,
             Caller caller = Caller::current());

  Entry tally;

 private:
  /// What a player has left after any purchase that can wait.
  static constexpr int kSavings = 200;

  // The days (thrifty_player.cpp)

  void Sit();
  void StayAway(double hours);
  bool WantsMore();
  bool IsEntryDue();
  void WriteEntry();

  void Paint();
  void ReadBoards();
  void PlayDaily();
  void PlayLuckyChain();
  void ClimbLadder();
  void PlayLevels();

  /// After a tap on Play. False when there is no life to play with.
  bool GetIntoLevel();
  void LeaveResult(std::string_view button);

  // The puzzles (thrifty_player_puzzles.cpp)

  /// True once `result` is shown; false at a loss that the player will not play on from.
  bool Solve(std::string_view result);
  void MakeMove(LevelController& puzzle);
  bool UseBooster(const LevelController& puzzle);
  void TapAnyTile();
  bool PlayOn();
  void GiveUp();

  // Hands and eyes (thrifty_player_taps.cpp)

  void Pass(double seconds);
  void Touch(Vec2 point);
  bool TouchIfReachable(std::string_view name);
  void WatchAd(std::string_view button);
  bool AnswerInterruption();
  [[noreturn]] void Stuck(std::string_view what, Caller caller = Caller::current());

  Plan plan_;
  Random random_;
  std::optional<Diary> diary_;
  std::int64_t firstDay_ = 0;
  int boostersLeft_ = 0;
  double sittingStart_ = 0;
  double hoursBeforeSitting_ = 0;
};

}  // namespace pellora::long_game
