#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_service.h"

namespace pellora {

/// One named value of an analytics event: a whole number, a real number or text. One without a
/// value is left out of the event.
class EventParameter {
 public:
  template <std::integral Whole>
  EventParameter(std::string name, Whole value)
      : typed_({std::move(name), static_cast<std::int64_t>(value)}), text_(std::to_string(value)) {}
  EventParameter(std::string name, float value);
  EventParameter(std::string name, double value);
  EventParameter(std::string name, std::string value);
  EventParameter(std::string name, std::nullopt_t) : typed_({std::move(name)}) {}

  const std::string& Name() const { return typed_.name; }
  const AnalyticsParameter& Typed() const { return typed_; }

  /// The value for the sinks that take only text; nothing when there is none.
  const std::optional<std::string>& Text() const { return text_; }

 private:
  AnalyticsParameter typed_;
  std::optional<std::string> text_;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace pellora
