/*
 * Holds each value both typed and as text, so that either kind of sink can be served.
 */
#include "state/analytics/event_parameters.h"

#include <fmt/core.h>

namespace pellora {

// The text is made from the float itself: 0.1f gives "0.1", without the digits that widening adds.
EventParameter::EventParameter(std::string name, float value)
    : typed_({std::move(name), double{value}}), text_(fmt::format("{}", value)) {}

EventParameter::EventParameter(std::string name, double value)
    : typed_({std::move(name), value}), text_(fmt::format("{}", value)) {}

EventParameter::EventParameter(std::string name, std::string value)
    : typed_({std::move(name), value}), text_(std::move(value)) {}

}  // namespace pellora
