#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "state/models/shop_models.h"

namespace pellora {

class LocalizePricing;

/// A row of the shop. It shows what choosing it would grant at this moment, so it follows a sale
/// that begins or ends while the shop is open.
class BaseIAPOffer : public Component {
 public:
  virtual void SetInAppPurchaseInfo(const InAppPurchaseInfo& info);

 protected:
  static constexpr float kWidth = 664;

  BaseIAPOffer() = default;

  /// Adds the price button, and the sale badge over the row's top left corner. For `Build`.
  void BuildPrice(Vec2 at);

  /// As of the last filling.
  int GrantedCoins() const { return grantedCoins_; }

  /// Whether a sale adds to this offer's coins. Only then does the row speak of one.
  bool IsRaised() const { return grantedCoins_ > offer_.coin; }

 private:
  void Awake() override;
  void Update() override;

  void Choose();

  Handle<LocalizePricing> TxtPrice;
  Handle<Button> BtnBuy;
  Handle<Image> Sale;

  InAppPurchaseInfo offer_;
  int grantedCoins_ = 0;
};

}  // namespace pellora
