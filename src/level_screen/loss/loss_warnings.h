#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"
#include "puzzle/rules/level_property.h"

namespace pellora {

class FortuneTrack;

/// What leaving a level would cost, a page at a time: the win streak, the golden tiles, a life.
/// It gives its object the size `kSize`.
class LossWarnings : public Component {
 public:
  static constexpr Vec2 kSize{540, 400};

  /// Shows the first page that applies.
  void Begin(int goldenTiles, PlayType playType);

  /// Turns to the next page that applies; false on the last, the life.
  bool TurnPage();

 private:
  static constexpr int maxFortuneSteps = 3;

  void Build() override;

  void ShowFortune();
  void ShowGolden();
  void ShowHeart();
  void Open(Object& page, const char* warning);
  void PopIn(Object& page);

  Handle<Object> fortune;
  Handle<Object> golden;
  Handle<Object> heart;
  Handle<Text> hint;
  Handle<FortuneTrack> track;
  Handle<Text> goldenCount;

  int collectedGoldenTiles = 0;
  Tween pop_;
};

/// Ends the running win streak and its saved copy, without saving.
void ForfeitWinStreak();

}  // namespace pellora
