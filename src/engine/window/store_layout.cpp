/*
 * Finds where in the store a new page does the least harm. FindPlace tries the store's corner and
 * spots beside, below and on top of each page, has CostOf price what each spot overlaps, and keeps
 * the cheapest. It changes nothing itself, so the caller has to remove the overlapped pages.
 */
#include "engine/window/store_layout.h"

#include <algorithm>
#include <compare>

namespace engine {
namespace {

/// Compared member by member. The last two pack the store from its top left.
struct Cost {
  int neededPixels = 0;
  std::uint64_t highestWorth = 0;
  int y = 0;
  int x = 0;

  auto operator<=>(const Cost&) const = default;
};

std::optional<Cost> CostOf(const PixelArea& place, std::span<const StoredPage> pages) {
  Cost cost{.y = place.y, .x = place.x};
  for (const StoredPage& page : pages) {
    if (!page.area.Overlaps(place)) continue;
    if (page.needed && page.area.Count() >= place.Count()) return std::nullopt;
    if (page.needed) cost.neededPixels += page.area.Count();
    // One is added so that covering a page of worth 0 still costs more than an empty spot.
    cost.highestWorth = std::max(cost.highestWorth, page.worth + 1);
  }
  return cost;
}

}  // namespace

std::optional<PixelArea> FindPlace(const PixelArea& store, std::span<const StoredPage> pages,
                                   int width, int height) {
  if (width > store.width || height > store.height) return std::nullopt;
  std::optional<Cost> least;
  const auto consider = [&](int x, int y) {
    // Spots past the edge are pulled back in: a page 300 wide at x 900 in a store 1024 wide goes
    // to 724.
    const PixelArea place{std::min(x, store.width - width), std::min(y, store.height - height),
                          width, height};
    const auto cost = CostOf(place, pages);
    if (cost && (!least || *cost < *least)) least = cost;
  };
  consider(0, 0);
  for (const auto& [area, needed, worth] : pages) {
    for (const int y : {0, area.y}) consider(area.x + area.width, y);
    for (const int x : {0, area.x}) consider(x, area.y + area.height);
    consider(area.x, area.y);
  }
  if (!least) return std::nullopt;
  return PixelArea{least->x, least->y, width, height};
}

}  // namespace engine
