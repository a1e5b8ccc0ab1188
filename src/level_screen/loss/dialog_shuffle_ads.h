#pragma once

#include "engine/ui/text.h"
#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// Offers shuffles for an ad to a player who has neither shuffles nor the coins for one.
class DialogShuffleAds : public BaseDialog<DialogShuffleAds> {
 public:
  /// Set by the opener, which hides the dialog, shows the ad and grants.
  Action onBtnWatchVideoShuffleClick;

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;

  Routine ShowWaysOut();
  void Watch();
  void Decline();

  Handle<Text> txtAmount;
  Handle<Button> btnWatch;
  Handle<Button> btnNo;
};

}  // namespace pellora
