#pragma once

#include "platform/ads/ads_service.h"
#include "platform/desktop/marker_file.h"

namespace pellora {

/// The game's own ads, drawn by the application's `Overlay`. They load in a frame, need no network,
/// and fail only for an empty unit id. Consent is asked once for each data `folder`.
class HouseAds final : public AdsService, public Tracked {
 public:
  static constexpr const char* kConsentFile = "ads_consent";
  static constexpr float kInterstitialSeconds = 3;
  static constexpr float kRewardedSeconds = 5;

  explicit HouseAds(const std::string& folder) : consent_(folder + "/" + kConsentFile) {}

  void UpdateConsent(const Tracked& owner, ConsentCallback done) override;
  void ShowConsentFormIfRequired(const Tracked& owner, ConsentCallback done) override;
  void Initialize() override {}
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                           AdPosition position) override;
  void Load(AdFormat format, const std::string& unitId, const Tracked& owner,
            LoadCallback done) override;
  std::string RevenueSource() const override { return "house_ads"; }

 private:
  class Banner;
  class Card;

  MarkerFile consent_;
  int campaign_ = 0;
  bool cardShowing_ = false;
};

}  // namespace pellora
