/*
 * Turns a failed ad into a toast, and does nothing while no `UiOwner` is found.
 */
#include "state/ads/ad_result.h"

#include "state/ui_owner.h"

namespace pellora {

void ToastAdFailure(AdResult result) {
  UiOwner* const ui = UiOwner::Find();
  if (!ui || result == AdResult::Success) return;
  ui->ShowToast(result == AdResult::NotReady ? "Ads is not ready!" : "Ads is not watch completely");
}

}  // namespace pellora
