#pragma once

#include <cstdint>

namespace engine {

/// Keeps parts of SDL (`SDL_INIT_...`) running for as long as it lives. Any thread.
class Subsystem {
 public:
  explicit Subsystem(std::uint32_t flags);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool Running() const { return running_; }

 private:
  std::uint32_t flags_;
  bool running_;
};

}  // namespace engine
