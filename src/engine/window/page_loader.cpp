#include "engine/window/page_loader.h"

#include <SDL_image.h>
#include <malloc.h>

#include "engine/window/sdl_job.h"

namespace engine {
namespace {

/// Each holds a whole decoded page until it is taken.
constexpr std::size_t kMostJobs = 2;

constexpr int kLargeBlockBytes = 512 << 10;

}  // namespace

PageLoader::PageLoader() {
  // The decoder would otherwise be set up by whichever threads first ask for it.
  IMG_Init(IMG_INIT_PNG);

  // Left to itself, the allocator learns to keep freed blocks the size of a page, in a heap for
  // each thread, and the process grows by some hundred megabytes.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void PageLoader::Request(const std::shared_ptr<Texture>& page) {
  if (!page || !page->IsPage() || jobs_.size() >= kMostJobs || jobs_.contains(page.get())) return;
  jobs_[page.get()] = {page, RunSdlJob([page] { return SurfaceOf(*page); })};
}

Surface PageLoader::Take(const Texture& texture) {
  auto job = jobs_.extract(&texture);
  return job ? job.mapped().pixels.get() : SurfaceOf(texture);
}

std::vector<std::shared_ptr<Texture>> PageLoader::Finished() const {
  std::vector<std::shared_ptr<Texture>> pages;
  for (const auto& [texture, job] : jobs_) {
    if (job.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      pages.push_back(job.page);
    }
  }
  return pages;
}

}  // namespace engine
