/*
 * Asks for consent, then loads the banner and one full-screen ad per slot, and loads a slot again
 * once its ad has closed. A show request parks its caller's callback in `interCallback` or
 * `rewardCallback`; the ad's events take it out through `Report`, so the first of them to come
 * gives the answer. The two rewarded slots share one callback, one type and one late-payment wait.
 * Nothing is loaded before consent succeeds, and until then a request is answered `NotReady`.
 */
#include "state/ads/ads_manager.h"

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "platform/settings.h"
#include "state/analytics/analytics_manager.h"
#include "state/config/remote_config_manager.h"

namespace pellora {
namespace {

using Callback = AdsManager::Callback;

/// A network may report the payment a little after the ad has closed.
constexpr float kLatePaymentSeconds = 1;

// The result can be called without a null test, even if the caller gave no callback, and does
// nothing once the owner is gone. `ShowInterstitial` and `ShowRewarded` rely on this when they
// answer at once.
Callback While(const Tracked& owner, Callback callback) {
  return [alive = owner.GetLifetime(), callback = std::move(callback)](AdResult result) {
    if (alive.Alive() && callback) callback(result);
  };
}

/// Answers the caller who is `waiting`, if any, and forgets them.
void Report(Callback& waiting, AdResult result) {
  // Emptied before the call, so that a callback that asks for another ad can park a new one
  // without its being wiped.
  if (const Callback callback = std::exchange(waiting, nullptr)) callback(result);
}

void LogRevenue(const AdValue& value) { AnalyticsManager::Instance().LogAdRev(value); }

void LogAd(const std::string& event, int type) {
  AnalyticsManager::Instance().Log(event, {{"type", type}});
}

// An error ends the chain: `RequestAds` is not reached, the slots stay empty and none is marked as
// failed, so later requests start no load either.
AdsService::ConsentCallback UnlessFailed(Action next) {
  return [next = std::move(next)](const std::optional<std::string>& error) {
    if (!error) return next();
    log::Warning("There will be no ads in this run, as consent failed: {}", *error);
  };
}

}  // namespace

AdsManager::AdsManager()
    : bannerId(InstallationSettings().bannerId),
      interstitialId(InstallationSettings().interstitialId),
      rewardId(InstallationSettings().rewardId),
      rewardInterId(InstallationSettings().rewardInterId) {}

void AdsManager::Awake() {
  // The whole object goes, with whatever else is on it.
  if (Instance) Instance->object().Destroy();
  Instance = *this;
  object().KeepAcrossScenes();
}

void AdsManager::Start() {
  auto* const ads = FindService<AdsService>();
  if (!ads) return;
  ads->UpdateConsent(*this, UnlessFailed([this, ads] {
    ads->ShowConsentFormIfRequired(*this, UnlessFailed([this] { RequestAds(); }));
  }));
}

void AdsManager::RequestAds() {
  Service<AdsService>().Initialize();
  CreateBanner();
  Load(interstitialAd);
  Load(rewardedAd);
  Load(rewardedInterstitialAd);
}

void AdsManager::CreateBanner() {
  if (bannerId.empty()) return;
  const auto& model = RemoteConfigManager::Instance().BannerModel;
  const auto size = model.enabled && model.isAdaptive ? BannerSize::Adaptive : BannerSize::Standard;
  bannerView = Service<AdsService>().CreateBanner(bannerId, size, bannerPosition);
  bannerView->OnLoaded.Subscribe(*this, [this] {
    bannerLoaded = true;
    // `ShowBanner(true)` during a load only records the wish, which is carried out here.
    ShowBanner(bannerVisible);
  });
  bannerView->OnLoadFailed.Subscribe(*this, [this] { bannerFailed = true; });
  bannerView->OnPaid.Subscribe(*this, LogRevenue);
  LoadBanner();
}

void AdsManager::LoadBanner() {
  bannerLoaded = false;
  bannerFailed = false;
  bannerView->Load();
}

void AdsManager::ShowBanner(bool visible) {
  bannerVisible = visible;
  if (!bannerView) return;
  if (!visible) {
    bannerView->Hide();
  } else if (bannerFailed) {
    LoadBanner();
  } else if (bannerLoaded) {
    bannerView->Show();
  }
}

void AdsManager::Load(Slot& slot) {
  slot.failed = false;
  // The ad that is held stays until the next has come, as it may yet report its payment.
  Service<AdsService>().Load(slot.format, slot.unitId, *this,
                             [this, &slot](std::shared_ptr<FullScreenAd> ad) {
                               // Nothing is retried here. The flag lets the next request for this
                               // format start a load, while one still under way is not doubled.
                               slot.failed = !ad;
                               if (!ad) return;
                               slot.ad = std::move(ad);
                               if (&slot == &interstitialAd) return BindInterstitial(*slot.ad);
                               BindRewarded(slot);
                             });
}

void AdsManager::BindInterstitial(FullScreenAd& ad) {
  ad.OnImpression.Subscribe(*this, [this] { LogAd("ad_interstitial_show", interstitialType); });
  ad.OnPaid.Subscribe(*this, LogRevenue);
  // An interstitial has no payment to wait for, so closing it is `Success`, also when it stands in
  // for a rewarded ad.
  ad.OnClosed.Subscribe(*this, [this] {
    adOnScreen_ = false;
    Report(interCallback, AdResult::Success);
    Load(interstitialAd);
  });
}

void AdsManager::BindRewarded(Slot& slot) {
  FullScreenAd& ad = *slot.ad;
  ad.OnImpression.Subscribe(*this, [this] { LogAd("ad_reward_show", rewardType); });
  ad.OnPaid.Subscribe(*this, [this](const AdValue& value) {
    // Copied first, as the callback may ask for another rewarded ad and so change `rewardType`
    // before the completion is logged.
    const int type = rewardType;
    LogRevenue(value);
    Report(rewardCallback, AdResult::Success);
    LogAd("ad_reward_complete", type);
  });
  ad.OnClosed.Subscribe(*this, [this, &slot, &ad] {
    // The closed ad is held until its successor arrives; a second close event from it would load
    // and wait again.
    ad.OnClosed.Unsubscribe(*this);
    adOnScreen_ = false;
    Load(slot);
    latePayment_ = StartRoutine(AwaitLatePayment());
  });
}

// If the ad paid before the wait ends, `rewardCallback` is already empty and this reports nothing.
Routine AdsManager::AwaitLatePayment() {
  co_await Seconds(kLatePaymentSeconds);
  Report(rewardCallback, AdResult::InCompleted);
}

void AdsManager::ShowInterstitial(int type, const Tracked& owner, Callback callback) {
  callback = While(owner, std::move(callback));
  if (!interstitialAd.IsReady()) {
    callback(AdResult::NotReady);
    if (interstitialFailed) Load(interstitialAd);
    return;
  }
  // All three are set before `Show`, so that an event it raises finds them.
  interCallback = std::move(callback);
  interstitialType = type;
  adOnScreen_ = true;
  interstitialAd.ad->Show();
}

void AdsManager::ShowReward(int type, const Tracked& owner, Callback callback) {
  if (rewardedAd.IsReady() || !showRewardInter) {
    return ShowRewarded(rewardedAd, type, While(owner, std::move(callback)));
  }
  // `ShowRewarded`, which would retry a failed load, is bypassed on this path.
  if (rewardFailed) Load(rewardedAd);
  ShowInterstitial(type, owner, std::move(callback));
}

void AdsManager::ShowRewardInter(int type, const Tracked& owner, Callback callback) {
  ShowRewarded(rewardedInterstitialAd, type, While(owner, std::move(callback)));
}

void AdsManager::ShowRewarded(Slot& slot, int type, Callback callback) {
  // A request that cannot be met leaves the wait for the previous ad running, so that its caller
  // still gets an answer.
  if (!slot.IsReady()) {
    if (slot.failed) Load(slot);
    return callback(AdResult::NotReady);
  }
  // The wait that follows the previous ad must not end this one.
  latePayment_.Stop();
  // If the previous ad closed 0.4 s ago without paying, its wait has just been stopped, so its
  // caller is told `InCompleted` below. Had it paid, `previous` would be empty.
  Callback previous = std::exchange(rewardCallback, std::move(callback));
  rewardType = type;
  adOnScreen_ = true;
  slot.ad->Show();
  Report(previous, AdResult::InCompleted);
}

}  // namespace pellora
