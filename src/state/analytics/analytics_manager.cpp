/*
 * Passes each event to up to three sinks in turn: the game server, the analytics service and the
 * attribution service. `Log` builds on `LogExceptAdjust`, so an event without a token still
 * reaches the first two. Ad revenue goes to the attribution service alone.
 */
#include "state/analytics/analytics_manager.h"

#include "engine/core/context.h"
#include "platform/ads/ads_service.h"
#include "platform/analytics/attribution_service.h"
#include "state/config/remote_config_manager.h"
#include "state/network/connection_manager.h"

namespace pellora {
namespace {

constexpr float kMicrosPerUnit = 1'000'000;

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() { return AppLocal<AnalyticsManager>(); }

void AnalyticsManager::Log(const std::string& eventName, const EventParameters& dict) const {
  LogExceptAdjust(eventName, dict);

  auto* const attribution = FindService<AttributionService>();
  const auto token = RemoteConfigManager::Instance().AdjustModel.GetEventToken(eventName);
  if (!attribution || !token) return;
  AttributionEvent event{.token = *token};
  for (const EventParameter& parameter : dict) {
    // Attribution takes only text, so numbers go as their text form and a parameter without a
    // value is dropped.
    if (parameter.Text())
      event.callbackParameters.emplace_back(parameter.Name(), *parameter.Text());
  }
  attribution->TrackEvent(event);
}

void AnalyticsManager::LogExceptAdjust(const std::string& eventName,
                                       const EventParameters& dict) const {
  // Comes before the test for an analytics service, so the server gets the event even where there
  // is none.
  if (ConnectionManager::Instance) ConnectionManager::Instance->Log(eventName, dict);

  auto* const analytics = FindService<AnalyticsService>();
  if (!analytics) return;
  std::vector<AnalyticsParameter> parameters;
  for (const EventParameter& parameter : dict) {
    if (parameter.Text()) parameters.push_back(parameter.Typed());
  }
  analytics->LogEvent(eventName, parameters);
}

void AnalyticsManager::LogAdRev(const AdValue& adValue) const {
  auto* const attribution = FindService<AttributionService>();
  if (!attribution) return;
  // With a ratio of 0.5, an ad value of 2,500,000 micros is reported as 0.5 * 2,500,000 /
  // 1,000,000 = 1.25.
  const float ratio = RemoteConfigManager::Instance().AdjustModel.adRatio;
  attribution->TrackAdRevenue(
      {.source = Service<AdsService>().RevenueSource(),
       .revenue = ratio * static_cast<float>(adValue.micros) / kMicrosPerUnit,
       .currency = adValue.currency});
}

}  // namespace pellora
