/*
 * Rewrites a price only when the offer's id changes; the first call always writes.
 */
#include "home/shop/localize_pricing.h"

#include "engine/ui/text.h"

namespace pellora {

void LocalizePricing::SetProductId(const std::string& id, const std::string& price) {
  if (id == productId) return;
  object().Get<Text>()->SetText(price);
  productId = id;
}

}  // namespace pellora
