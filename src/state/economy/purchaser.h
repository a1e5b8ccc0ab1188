#pragma once

#include "state/models/shop_models.h"

namespace pellora {

/// Hands over what the shop sells.
struct Purchaser {
  /// Grants everything in the offer, counts the top bar up, and saves. During a sale a bundle's
  /// coins are multiplied.
  static void ProcessResult(const InAppPurchaseInfo& value);

  /// The coins that the offer would grant now.
  static int CoinsOf(const InAppPurchaseInfo& offer);

  /// Adds the offer to the player's purchases. Does not save.
  static void Record(const InAppPurchaseInfo& offer);

  /// The shop's last offer that removes ads; null when it has none.
  static const InAppPurchaseInfo* removeAdProduct();
};

}  // namespace pellora
