#pragma once

#include <string>

#include "state/analytics/event_parameters.h"

namespace pellora {

struct AdValue;

/// The one way out for analytics events. A sink that the application lacks is passed over.
///
///     AnalyticsManager::Instance().Log("play_start", {{"level", level}, {"tryCount", tries}});
class AnalyticsManager {
 public:
  static AnalyticsManager& Instance();

  /// To the game server, the analytics service and, if remote configuration has a token for the
  /// event, the attribution service.
  void Log(const std::string& eventName, const EventParameters& dict = {}) const;

  /// As `Log`, without the attribution service.
  void LogExceptAdjust(const std::string& eventName, const EventParameters& dict = {}) const;

  void LogAdRev(const AdValue& adValue) const;
};

}  // namespace pellora
