#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

class LevelController;

/// The opponent of a match. It plays the best move at a pace that follows the human's, averaged
/// over every match that it has played. It needs an object of its own, which it switches off.
class ComputerAI : public Component {
 public:
  /// Times are seconds between two moves.
  struct Tuning {
    float minAITime = 0;
    float maxAITime = 0;
    /// The longest wait when it can score.
    float scoreAITime = 0;
    /// By ladder step: the factor on the human's time for a move.
    std::vector<float> aiDifficults;
    /// By ladder step: the chance in percent of a shuffle when it is stuck.
    std::vector<int> aiShuffleRates;
  };

  Handle<LevelController> levelController;
  Tuning tuning;

  void Enable(int player, int stepIndex);
  void Disable();

  void OpponentMove() { ++opponentMoveCount; }
  void OpponentShuffle() { nextCounter = tuning.maxAITime; }

 private:
  void Update() override;

  float PacedWait() const;

  bool enable = false;
  int playerIndex = 1;

  /// Seconds since the last attempt, and between that and the next.
  float counter = 0;
  float nextCounter = 1;

  /// Seconds played, and the human's moves in them.
  float time = 0;
  int opponentMoveCount = 0;

  float diff = 1;
  int shuffleRates = 0;
  Random rd{NextSeed()};
};

}  // namespace pellora
