#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// The scores of a match: the player's on the left, the bot's on the right. Its owner makes the
/// texts.
class PvpScorePanel : public Component {
 public:
  Handle<Text> leftScore;
  Handle<Text> rightScore;

  int LeftScore() const { return left.value; }
  int RightScore() const { return right.value; }

  void SetLeftScore(int score) { left.Set(*leftScore, score); }
  void SetRightScore(int score) { right.Set(*rightScore, score); }

  /// The text counts up.
  void AddLeftScore(int points) { left.Add(*leftScore, points); }
  void AddRightScore(int points) { right.Add(*rightScore, points); }

 private:
  struct Side {
    int value = 0;
    Tween counting;

    void Set(Text& text, int score);
    void Add(Text& text, int points);
  };

  Side left;
  Side right;
};

}  // namespace pellora
