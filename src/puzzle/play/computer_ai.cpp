/*
 * Times the bot's moves from the frame clock. `Enable` picks the step's factors and the first
 * wait; `Update` then runs both clocks and, once the wait is over, has the level controller play.
 * The type of that move decides whether the next wait is set or a shuffle is tried. `time` and
 * `opponentMoveCount` survive `Disable`, so the pace carries over.
 */
#include "puzzle/play/computer_ai.h"

#include <algorithm>

#include "puzzle/play/level_controller.h"

namespace pellora {
namespace {

constexpr int kUsualShuffleRate = 20;
constexpr int kPercent = 100;

/// A step beyond either end of the list takes that end.
template <class T>
T AtStep(const std::vector<T>& list, int step, T withoutList) {
  if (list.empty()) return withoutList;
  return list[std::clamp(step, 0, static_cast<int>(list.size()) - 1)];
}

bool LeadsToTriple(int moveType) {
  return moveType == Board::TYPE_1_TILE_TO_STACK_2 || moveType == Board::TYPE_2_TILE_TO_STACK_2 ||
         moveType == Board::TYPE_3_TILE_TO_STACK;
}

}  // namespace

void ComputerAI::Enable(int player, int stepIndex) {
  enable = true;
  playerIndex = player;
  SetActive(true);
  shuffleRates = AtStep(tuning.aiShuffleRates, stepIndex, kUsualShuffleRate);

  const bool knowsPace = opponentMoveCount > 0;
  diff = knowsPace ? AtStep(tuning.aiDifficults, stepIndex, 1.0f) : 1;
  nextCounter = knowsPace ? PacedWait() : tuning.maxAITime;
}

void ComputerAI::Disable() {
  enable = false;
  SetActive(false);
}

float ComputerAI::PacedWait() const {
  // 60 seconds, 20 moves and a factor of 1.5 give 4.5 seconds, before the limits. Callers must
  // rule out a count of 0.
  const float paced = time * diff / static_cast<float>(opponentMoveCount);
  return std::max(tuning.minAITime, std::min(paced, tuning.maxAITime));
}

void ComputerAI::Update() {
  if (!enable) return;
  time += DeltaTime();
  counter += DeltaTime();
  if (counter < nextCounter) return;

  const int move = levelController->AutoMove(playerIndex);
  // `counter` is kept, so a locked board is asked again on the next frame.
  if (move == Board::UNABLE_TO_MOVE) return;
  counter = 0;

  if (move != Board::TYPE_NONE) {
    if (opponentMoveCount > 0) nextCounter = PacedWait();
    // Looks at the move after the one just played.
    if (LeadsToTriple(levelController->GetBestMove(playerIndex))) {
      nextCounter = std::min(nextCounter, tuning.scoreAITime);
    }
  } else if (levelController->CanShuffle(playerIndex) && rd.Next(kPercent) < shuffleRates) {
    nextCounter = tuning.maxAITime;
    levelController->Shuffle(playerIndex, kPercent);
  }
}

}  // namespace pellora
