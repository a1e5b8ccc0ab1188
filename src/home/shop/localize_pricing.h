#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "state/models/shop_models.h"

namespace pellora {

/// Shows an offer's price in the text on its object.
class LocalizePricing : public Component {
 public:
  /// Does nothing when the text already belongs to that offer.
  void SetProductId(const std::string& id, const std::string& price);

  /// The offer's price, in dollars.
  void Show(const InAppPurchaseInfo& offer) { SetProductId(offer.id, "$" + offer.price); }

 private:
  std::optional<std::string> productId;
};

}  // namespace pellora
