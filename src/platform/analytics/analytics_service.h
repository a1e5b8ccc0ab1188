/*
 * Declares what the game needs from an analytics backend: events with typed parameters, user
 * properties and a user id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pellora {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;

  // The type counts as well as the value: an integer 1 is not equal to a double 1.0.
  bool operator==(const AnalyticsParameter&) const = default;
};

/// Collects what players do. Main thread only.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace pellora
