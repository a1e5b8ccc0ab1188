/*
 * Fills the shop's list at each opening and empties it at each closing, while the two sorted offer
 * lists outlive both. Opening reads the offers from the remote configuration if both lists are
 * still empty, shows a short selection and fades it in; the button for more swaps that for the
 * longer list. Each frame the sign and the sale clock are switched to match whether a sale is on.
 * Closing puts back the banner and the top bar to suit where the player is.
 */
#include "home/shop/dialog_iap.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "home/frog/frog_event_panel.h"
#include "home/gui_manager.h"
#include "home/shop/base_iap_offer.h"
#include "level_screen/count_down_clock.h"
#include "state/ads/ads_controller.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kListFadeSeconds = 0.2f;

/// Bundles and the end of ads are sold once; the latter also by the home page.
bool IsSoldOut(const InAppPurchaseInfo& offer) {
  // An offer to end ads is sold out by the player's flag or by its id in the purchase history, a
  // bundle by the history alone. Other kinds, such as coin packs, can be bought again and again.
  const PlayerPref& player = PlayerPref::Instance();
  const bool noAds = offer.inAppType == InAppType::NoAds;
  if (noAds && player.NoAdsPurchased) return true;
  return (noAds || offer.inAppType == InAppType::Bundle) &&
         std::any_of(player.IAPHistories.begin(), player.IAPHistories.end(),
                     [&](const IAPHistory& bought) { return bought.id == offer.id; });
}

void ShowBanner(bool visible) {
  if (AdsController::Instance) AdsController::Instance->ShowBanner(visible);
}

}  // namespace

void DialogIAP::Awake() {
  BtnClose->onClick.Subscribe(*this, [this] { HideDialog(); });
  BtnMore->onClick.Subscribe(*this, [this] { ShowAllOffers(); });
}

void DialogIAP::OnEnable() {
  GUIManager::Instance->HideDiamondAndSetting();
  ShowBanner(false);
  if (SpecialOffers.empty() && NormalOffers.empty()) SortOffers();
  ShowFirstView();
  ShowSaleClock();
  list_->ScrollTo(0);
  ContentView->opacity = 0;
  tween::Opacity(ContentView, 1, kListFadeSeconds);
}

void DialogIAP::Update() { ShowSaleClock(); }

void DialogIAP::HideDialog() { SetActive(false); }

void DialogIAP::OnDisable() {
  // Comes before the early return, so the rows go even when the rest of the interface is already
  // gone.
  ClearList();
  // The whole scene may be on its way out.
  if (!GUIManager::Instance || !GUIManager::Instance->frogEventPanel) return;
  GUIManager& ui = *GUIManager::Instance;
  const bool inLevel = GameController::Instance->state == GameState::Puzzle;
  ShowBanner(inLevel);
  if (inLevel) {
    // The dialog for more lives may be open beneath the shop, in which case the user info stays
    // up.
    if (!ui.dialogMoreLives->ActiveSelf()) ui.HideUserInfo();
  } else {
    if (!ui.frogEventPanel->object().ActiveSelf()) ui.ShowDiamondAndSetting();
  }
}

void DialogIAP::SortOffers() {
  for (const auto& [key, offer] : RemoteConfigManager::Instance().InAppPurchaseConfig) {
    (offer.inAppType == InAppType::Bundle ? SpecialOffers : NormalOffers).push_back(offer);
  }
  for (auto* offers : {&SpecialOffers, &NormalOffers}) {
    // Offers of equal order keep the sequence in which the configuration listed them.
    std::stable_sort(offers->begin(), offers->end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
  }
}

void DialogIAP::ShowFirstView() {
  // Counts both kinds together. With defaultItem at 4, bundles stop at 2 rows and the rest fill up
  // to 4, so a single unsold bundle leaves room for 3 others. The offer to end ads is passed over
  // here and appears in the full list.
  int rows = 0;
  for (const auto& offer : SpecialOffers) {
    if (IsSoldOut(offer)) continue;
    AddRow(SpecialOfferTemplate, offer);
    if (++rows == defaultItem / 2) break;
  }
  for (const auto& offer : NormalOffers) {
    if (offer.inAppType == InAppType::NoAds) continue;
    AddRow(NormalOfferTemplate, offer);
    if (++rows >= defaultItem) break;
  }
  // The rows were added to the same parent after the button, which would otherwise stay above
  // them.
  BtnMore->object().SetAsLastSibling();
  BtnMore->SetActive(true);
}

void DialogIAP::ShowAllOffers() {
  // Also hides the button for more, so the full list ends with its last row.
  ClearList();
  for (const auto& offer : SpecialOffers) {
    if (!IsSoldOut(offer)) AddRow(SpecialOfferTemplate, offer);
  }
  for (const auto& offer : NormalOffers) {
    if (!IsSoldOut(offer)) AddRow(NormalOfferTemplate, offer);
  }
}

void DialogIAP::ShowSaleClock() {
  const bool sale = AppUtils::IsInSaleTime();
  Title->SetActive(!sale);
  countDownClock->SetActive(sale);
  if (sale) countDownClock->UpdateSaleClock();
}

void DialogIAP::AddRow(const Template& rowTemplate, const InAppPurchaseInfo& offer) {
  ContentView->Instantiate(offer.id, rowTemplate).Get<BaseIAPOffer>()->SetInAppPurchaseInfo(offer);
}

void DialogIAP::ClearList() {
  BtnMore->SetActive(false);
  for (BaseIAPOffer* row : ContentView->GetAllInChildren<BaseIAPOffer>()) row->object().Destroy();
}

}  // namespace pellora
