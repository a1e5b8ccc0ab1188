#pragma once

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// Shows on a booster's button how many the player owns, or else what one costs.
class BoosterButton : public Component {
 public:
  enum class BoosterType { SuperUndo, Undo, Shuffle };

  explicit BoosterButton(BoosterType shown) : type(shown) {}

  /// The player's count of that booster.
  static int& Owned(BoosterType type);
  /// In coins.
  static int Price(BoosterType type);

 private:
  void Build() override;
  void Update() override;

  BoosterType type;
  Handle<Object> free;
  Handle<Text> remain;
  Handle<Object> buy;
  Handle<Text> coin;
  /// The count on show.
  int count = -1;
};

}  // namespace pellora
