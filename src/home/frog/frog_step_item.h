#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

/// One step of the frog ladder with its stretch of the pond: a leaf, or the land at either end.
class FrogStepItem : public Component {
 public:
  /// Each makes `row`, a child of the ladder's column, that step. Leaves are numbered from 1.
  static FrogStepItem& BuildStartLand(Object& row);
  static FrogStepItem& BuildLeaf(Object& row, int number);
  static FrogStepItem& BuildEndLand(Object& row);

  /// The start land has neither. The end land's leaf lies off its shore, where a fall ends.
  Handle<Rig> leaf;
  Handle<Rig> gift;
  bool isStartLand = false;
  bool isEndLand = false;
  bool isCollected = false;
  /// Marks the frog's step. The lands have none.
  Handle<Image> navigator;

  /// What the frog sits on: the leaf, or the land itself.
  Object& Seat() const { return isStartLand || isEndLand ? object() : leaf->object(); }

  void ShowNavigator(bool shown);

  /// Plays `animation` on the leaf, if there is one, which then floats again.
  void RockLeaf(std::string_view animation);

  /// Shows the gift as open or as wrapped, at once.
  void SetCollected(bool collected);
  void OpenGift();
};

}  // namespace pellora
