#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/constants.h"
#include "platform/ads/ads_service.h"
#include "state/ads/ad_result.h"

namespace pellora {

/// Obtains consent, keeps one ad of each kind loaded and shows them. Put it on an object of its
/// own, which it keeps across scenes. Without an `AdsService` no ad is ever ready.
///
/// A `type` is an `AdsType` placement. Each request is answered exactly once, `NotReady` at once,
/// unless its `owner` is gone by then.
class AdsManager : public Component {
 public:
  using Callback = std::function<void(AdResult)>;

  /// The newest one, which removes the one before it.
  static inline Handle<AdsManager> Instance;

  /// The canvas units that the banner covers at the screen's edge.
  static constexpr float kBannerHeight = 90;

  AdsManager();

  /// Whether an ad covers the game, whose frames go on beneath it.
  static bool IsAdOnScreen() { return Instance && Instance->adOnScreen_; }

  // The installation's unit ids, unless they are set before it starts.
  std::string bannerId;
  std::string interstitialId;
  std::string rewardId;
  std::string rewardInterId;

  AdPosition bannerPosition = AdPosition::Bottom;

  /// When no rewarded ad is ready, an interstitial stands in for it.
  bool showRewardInter = false;

  /// `Success` comes as soon as the ad has paid, and `InCompleted` a second after it was closed.
  void ShowReward(int type, const Tracked& owner, Callback callback);
  void ShowRewardInter(int type, const Tracked& owner, Callback callback);

  // These skip the gates: screens go through `AdsController`.
  void ShowInterstitial(int type, const Tracked& owner, Callback callback);
  void ShowBanner(bool visible);

 private:
  /// The one ad of a format that is held.
  struct Slot {
    AdFormat format;
    const std::string& unitId;
    bool& failed;
    std::shared_ptr<FullScreenAd> ad;

    bool IsReady() const { return ad && ad->CanShow(); }
  };

  void Awake() override;
  void Start() override;

  void RequestAds();
  void CreateBanner();
  void LoadBanner();
  void Load(Slot& slot);
  void BindInterstitial(FullScreenAd& ad);
  void BindRewarded(Slot& slot);
  void ShowRewarded(Slot& slot, int type, Callback callback);
  Routine AwaitLatePayment();

  std::unique_ptr<BannerView> bannerView;
  bool bannerVisible = false;
  bool bannerLoaded = false;
  bool bannerFailed = false;

  // The last load of that format brought nothing.
  bool interstitialFailed = false;
  bool rewardFailed = false;
  bool rewardInterFailed = false;

  Slot interstitialAd{AdFormat::Interstitial, interstitialId, interstitialFailed};
  Slot rewardedAd{AdFormat::Rewarded, rewardId, rewardFailed};
  Slot rewardedInterstitialAd{AdFormat::RewardedInterstitial, rewardInterId, rewardInterFailed};

  int interstitialType = 0;
  int rewardType = 0;
  Callback interCallback;
  Callback rewardCallback;
  RoutineHandle latePayment_;
  bool adOnScreen_ = false;
};

}  // namespace pellora
