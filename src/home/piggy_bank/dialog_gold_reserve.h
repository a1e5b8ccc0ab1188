#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/text.h"
#include "foundation/dialog/base_dialog.h"

namespace pellora {

class LocalizePricing;
class ProgressBar;

/// The piggy bank, which wins fill. Once it holds enough, the player can take every coin in it.
class DialogGoldReserve : public BaseDialog<DialogGoldReserve> {
 public:
  static bool HoldsEnough();

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;

  void BreakBank();

  Handle<Rig> safeSkeleton;
  Handle<ProgressBar> process;
  Handle<Text> txtCoin;
  Handle<Button> btnBuy;
  Handle<LocalizePricing> txtPrice;
  Handle<Text> hint;

  /// Marks on the bar from where the bank can be bought.
  Handle<Text> threshold_;
};

}  // namespace pellora
