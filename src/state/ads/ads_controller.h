#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "foundation/constants.h"

namespace pellora {

/// Decides whether an interstitial or the banner may show. Put it on an object of its own, which it
/// keeps across scenes.
class AdsController : public Component {
 public:
  /// The newest one, which removes the one before it.
  static inline Handle<AdsController> Instance;

  /// Shows an interstitial at the `AdsType` placement if the gates allow. `ignoreCondition` skips
  /// those that go by levels, but never no-ads or the interval.
  void ShowInter(int type, bool ignoreCondition = false);

  void ShowBanner(bool visible);

  /// Whether the gates let the banner show, so that a screen can leave room for it.
  bool AllowsBanner() const;

  /// Starts the interval anew, so that no interstitial follows hard on a rewarded ad.
  void UpdateLastShow();

 private:
  void Awake() override;
  void Start() override;

  bool HasPlayedEnough() const;

  int progressAtSessionStart = 0;
  std::int64_t lastShow = 0;
};

}  // namespace pellora
