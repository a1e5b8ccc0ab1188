#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pellora {

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdRevenue {
  std::string source;
  float revenue = 0;
  std::string currency;
};

/// Ties installations to what they earn. Main thread only.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

  /// Names this installation.
  virtual std::string DeviceId() = 0;
};

}  // namespace pellora
