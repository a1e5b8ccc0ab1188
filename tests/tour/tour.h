#pragma once

#include <set>

#include "flows/flow_test.h"
#include "tour/frame_meter.h"

namespace pellora {

/// One walk through every screen and dialog. It takes a picture of each under PELLORA_SHOTS, and
/// really draws every frame under PELLORA_DRAW: "timed" beside the bare loop, or else alone.
class Tour : public FlowTest {
 protected:
  struct Visit {
    std::string screen;

    /// Leads there from the visit before. The frames on the way count as the screen's.
    Action go;
  };

  Tour();

  std::vector<Visit> StartUp();
  std::vector<Visit> HomeDialogs();
  std::vector<Visit> Leaderboards();
  std::vector<Visit> Losing();
  std::vector<Visit> Winning();
  std::vector<Visit> Events();
  std::vector<Visit> Buildings();
  std::vector<Visit> Recordings();

  void Walk(const std::vector<Visit>& visits);

  /// The dialogs, pages and panels of the running scene that have never been shown.
  std::vector<std::string> ScreensMissed() const;

 private:
  /// Follows the frames of the game that has just been launched.
  void Watch();

  void TapEach(std::initializer_list<std::string_view> names, Caller caller = Caller::current());

  /// Wins at a fast player's pace, so that each effect plays.
  void PlayToWin();

  Tracked listener_;
  std::optional<FrameMeter> meter_;
  std::set<std::string> shown_;
};

}  // namespace pellora
