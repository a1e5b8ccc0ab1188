#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/engine_names.h"

namespace pellora {

/// What an ad paid.
struct AdValue {
  std::int64_t micros = 0;
  std::string currency;
};

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial };
enum class AdPosition { Top, Bottom };
enum class BannerSize { Standard, Adaptive };

/// A loaded ad that covers the screen. It can be shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  Event<> OnImpression;
  Event<const AdValue&> OnPaid;
  Event<> OnClosed;
};

class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  Event<> OnLoaded;
  Event<> OnLoadFailed;
  Event<const AdValue&> OnPaid;
};

/// The ads network. Every answer and event comes on the main thread, and an answer is dropped when
/// its `owner` is gone.
class AdsService {
 public:
  /// Takes the error, if there was one.
  using ConsentCallback = std::function<void(std::optional<std::string>)>;

  /// Takes null when no ad could be loaded.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>)>;

  virtual ~AdsService() = default;

  virtual void UpdateConsent(const Tracked& owner, ConsentCallback done) = 0;
  virtual void ShowConsentFormIfRequired(const Tracked& owner, ConsentCallback done) = 0;
  virtual void Initialize() = 0;

  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                   AdPosition position) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, const Tracked& owner,
                    LoadCallback done) = 0;

  /// The name under which the attribution service knows this network.
  virtual std::string RevenueSource() const = 0;
};

}  // namespace pellora
