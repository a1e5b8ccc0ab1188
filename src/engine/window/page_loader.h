#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/gfx/surface.h"

namespace engine {

/// Decodes pages on other threads, ahead of the moment at which they are needed.
class PageLoader {
 public:
  PageLoader();

  /// Starts on `page`, unless it is under way or too many others are.
  void Request(const std::shared_ptr<Texture>& page);

  /// As `SurfaceOf`, waiting for the page if it was requested.
  Surface Take(const Texture& texture);

  /// The requested pages that can be taken without waiting.
  std::vector<std::shared_ptr<Texture>> Finished() const;

 private:
  struct Job {
    std::shared_ptr<Texture> page;
    std::future<Surface> pixels;
  };

  std::map<const Texture*, Job> jobs_;
};

}  // namespace engine
