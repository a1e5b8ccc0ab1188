#pragma once

#include "engine/tween/tween.h"
#include "level_screen/player_cards.h"

namespace pellora {

/// The search for an opponent. Each time it is shown it searches for a while, has the two players
/// face each other, and starts their match.
class DialogMatchingPvp : public Component {
 public:
  void Hide() { SetActive(false); }

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override { ParkPlayers(); }

  /// Hides the versus mark, and puts the cards just beyond the two edges.
  void ParkPlayers();
  Routine Search();
  Routine ShowPlayers();

  Handle<PvpPlayer> me;
  Handle<PvpPlayer> opp;
  Handle<Object> vs;
  Handle<Object> searching;
  Handle<Text> txtSearching;
  float animationTime = 0.9f;
  /// Rushes in, overshoots, and then holds long enough for the names to be read.
  Curve ease{{0, 0}, {0.3f, 1.07f}, {0.48f, 0.98f}, {0.62f, 1}, {1, 1}};
};

}  // namespace pellora
