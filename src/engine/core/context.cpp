/*
 * Keeps the one running `Context` in a global that the constructor claims and the destructor
 * releases after the last service.
 */
#include "engine/core/context.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

Context* current = nullptr;

}  // namespace

void detail::ThrowMissingService(const std::type_info& type) {
  throw std::logic_error(std::string("no service was provided for ") + type.name());
}

Context::Context() {
  if (current) throw std::logic_error("an application is already running in this process");
  current = this;
}

Context::~Context() {
  while (!endings_.empty()) {
    // Removed before it runs, so a service provided during teardown adds an ending this loop still
    // reaches.
    const auto end = std::move(endings_.back());
    endings_.pop_back();
    end();
  }
  current = nullptr;
}

Context& Context::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

}  // namespace engine
