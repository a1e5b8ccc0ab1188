#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "state/models/shop_models.h"

namespace pellora {

class CountDownClock;

/// The shop. It opens on a few offers, and lists them all on request. There is no payment step: an
/// offer is granted when it is chosen.
class DialogIAP : public Component {
 public:
  void HideDialog();

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void SortOffers();
  void ShowFirstView();
  void ShowAllOffers();
  void ShowSaleClock();
  void AddRow(const Template& rowTemplate, const InAppPurchaseInfo& offer);
  void ClearList();

  Handle<Object> ContentView;
  Handle<Button> BtnClose;
  Handle<Button> BtnMore;
  Template SpecialOfferTemplate;
  Template NormalOfferTemplate;

  /// Bundles, and all the rest, as they were when the shop first opened.
  std::vector<InAppPurchaseInfo> SpecialOffers;
  std::vector<InAppPurchaseInfo> NormalOffers;

  /// The rows of the first view, of which bundles take at most half.
  int defaultItem = 4;
  Handle<Object> Title;
  Handle<CountDownClock> countDownClock;

  Handle<ScrollView> list_;
};

}  // namespace pellora
