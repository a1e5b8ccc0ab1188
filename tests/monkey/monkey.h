#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/gfx/draw_list.h"
#include "flows/flow_test.h"
#include "monkey/remote_values.h"
#include "monkey/sight.h"

namespace pellora::monkey {

/// Does whatever a player, a window, a clock and a network can do to the real application, in an
/// order that its seed decides, and fails the test when the game breaks. Each action is printed
/// before it is done, so that the output ends in the last ones however the process ends.
class Monkey : public FlowTest {
 protected:
  /// Plays in an emptied data folder, from a new, a mid-game or an end-game save by turns of the
  /// seed. A longer run of a seed begins as a shorter one does. Returns a digest of every action,
  /// every frame drawn and the final state.
  std::uint64_t Play(std::uint64_t seed, int actions, ScreenTally& screens);

 private:
  /// What must survive the end of the process at any moment: the level, then the balances.
  using Progress = std::array<int, 6>;

  /// Everything that starts afresh with a seed.
  struct Run {
    std::uint64_t seed;
    Random random;
    RemoteValues remote;
    ScreenTally& screens;
    int action = 0;
    std::uint64_t digest = 0;
    std::map<std::string, int> taps;  ///< By target.
    bool wantsToWin = true;
    bool offline = false;
    bool mayClearData = false;
    Progress progress{};
  };

  // Acting (monkey_actions.cpp)

  void Act();
  void Say(const std::string& action);
  std::optional<Target> Pick();
  Target PickOrAnywhere();
  void Touch(Vec2 point);
  void Pass(double seconds);

  void TapSomething();
  void TapTwice();
  void TapAnywhere();
  void TapTiles();
  void UseTwoFingers();
  void HoldSomething();
  void DragSomething();
  void TurnWheel();
  void TypeSomething();
  void Idle();
  void ResizeWindow();
  void HideWindow();
  void JumpClock();
  void ToggleConnection();
  void ReloadRemote();
  void Restart();
  void DrawFrame();

  // Checking (monkey.cpp)

  static Progress ProgressOf(const PlayerPref& player);
  void Digest(std::string_view text);
  void Check();
  void CheckSaved();
  void FindWayHome();
  [[noreturn]] void Fail(const std::string& reason);

  Random& random() { return run_->random; }

  std::optional<Run> run_;
};

}  // namespace pellora::monkey
