/*
 * Serves ads that the overlay draws, behind the same interface as an ads network. Loading only
 * makes an object and posts the answer to the main thread; the drawing starts with Show. Banners
 * and cards draw on one campaign counter, and cards share a flag that lets one of them be on
 * screen at a time.
 */
#include "platform/ads/house_ads.h"

#include <utility>

#include "engine/core/context.h"
#include "engine/core/main_thread.h"
#include "platform/desktop/overlay.h"

namespace pellora {
namespace {

// Nobody pays for these ads. The values are nominal, so that the reports have something to add up.
constexpr std::int64_t kBannerMicros = 500;
// Amounts are in millionths of the currency, so this is half a cent.
constexpr std::int64_t kInterstitialMicros = 5'000;
constexpr std::int64_t kRewardedMicros = 15'000;
constexpr const char* kCurrency = "USD";

}  // namespace

class HouseAds::Banner final : public BannerView, public Tracked {
 public:
  Banner(HouseAds& ads, BannerSize size, AdPosition position)
      : ads_(ads), size_(size), position_(position) {}
  // Takes the banner off the screen with its view.
  ~Banner() override { Hide(); }

  void Load() override {
    // Posted, so a listener that is added just after Load still hears it.
    MainThread().Post(*this, [this] { OnLoaded.Raise(); });
  }

  void Show() override {
    // A repeated Show neither uses up a campaign nor pays again; a Show after Hide does both.
    if (std::exchange(showing_, true)) return;
    Service<Overlay>().ShowBanner(ads_->campaign_++, size_, position_);
    OnPaid.Raise({kBannerMicros, kCurrency});
  }

  void Hide() override {
    // The overlay can be gone when a banner is destroyed, so its absence is accepted here.
    auto* const overlay = FindService<Overlay>();
    if (std::exchange(showing_, false) && overlay) overlay->HideBanner();
  }

 private:
  Handle<HouseAds> ads_;
  BannerSize size_;
  AdPosition position_;
  bool showing_ = false;
};

class HouseAds::Card final : public FullScreenAd, public std::enable_shared_from_this<Card> {
 public:
  Card(HouseAds& ads, bool rewarded) : ads_(ads), rewarded_(rewarded) {}

  bool CanShow() const override { return !shown_ && !ads_->cardShowing_; }

  void Show() override {
    if (!CanShow()) return;
    // Both flags are set before any event is raised, so a listener that calls Show again is
    // refused.
    shown_ = true;
    ads_->cardShowing_ = true;
    const AdCard card{.campaign = ads_->campaign_++,
                      .seconds = rewarded_ ? kRewardedSeconds : kInterstitialSeconds,
                      .rewarded = rewarded_};
    // The callback holds the card, which therefore lives until it ends even if the game lets go of
    // it. The owner is the ads service for the same reason.
    Service<Overlay>().ShowCard(card, *ads_,
                                [self = shared_from_this()](bool ranOut) { self->End(ranOut); });
    OnImpression.Raise();
    // An interstitial pays when it appears, a rewarded card only when its time has run out.
    if (!rewarded_) OnPaid.Raise({kInterstitialMicros, kCurrency});
  }

 private:
  void End(bool ranOut) {
    if (rewarded_ && ranOut) OnPaid.Raise({kRewardedMicros, kCurrency});
    // Cleared before OnClosed, so that a listener can show the next card at once.
    ads_->cardShowing_ = false;
    OnClosed.Raise();
  }

  Handle<HouseAds> ads_;
  bool rewarded_;
  bool shown_ = false;
};

void HouseAds::UpdateConsent(const Tracked& owner, ConsentCallback done) {
  MainThread().Post(owner, [done] { done(std::nullopt); });
}

void HouseAds::ShowConsentFormIfRequired(const Tracked& owner, ConsentCallback done) {
  // Here the answer comes within the call, before it returns.
  if (consent_.IsSet()) return done(std::nullopt);
  const Sheet notice{.name = "ConsentSheet",
                     .title = "Welcome!",
                     .picture = "icons/video",
                     .text =
                         "Pellora shows short ads for its own features, and some earn you a "
                         "reward. They do not track you.",
                     .confirmLabel = "Agree"};
  // The notice has a single button, so however it is answered, consent is stored.
  Service<Overlay>().ShowSheet(notice, owner, [this, done](bool) {
    consent_.Set(true);
    done(std::nullopt);
  });
}

std::unique_ptr<BannerView> HouseAds::CreateBanner(const std::string& /*unitId*/, BannerSize size,
                                                   AdPosition position) {
  return std::make_unique<Banner>(*this, size, position);
}

void HouseAds::Load(AdFormat format, const std::string& unitId, const Tracked& owner,
                    LoadCallback done) {
  std::shared_ptr<FullScreenAd> ad;
  // Both rewarded formats get the same card. An empty unit id leaves the pointer null, which
  // reports the failure.
  if (!unitId.empty()) ad = std::make_shared<Card>(*this, format != AdFormat::Interstitial);
  MainThread().Post(owner, [ad, done] { done(ad); });
}

}  // namespace pellora
