#pragma once

namespace pellora {

/// How an ad ended. Only `Success` grants a reward.
enum class AdResult { NotReady, InCompleted, Success };

/// Tells the player why an ad that they asked for gave nothing; silent for `Success`. Ads that the
/// game offers by itself fail without a word.
void ToastAdFailure(AdResult result);

}  // namespace pellora
