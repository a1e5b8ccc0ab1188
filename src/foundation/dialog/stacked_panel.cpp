/*
 * Keeps one list of open panels for the whole app, which panels join when enabled and leave when
 * disabled. In each late update a panel compares its place in the tree with the others' and sets
 * only its own opacity and backdrop.
 */
#include "foundation/dialog/stacked_panel.h"

#include <algorithm>
#include <vector>

#include "engine/core/context.h"

namespace pellora {
namespace {

struct OpenPanels {
  std::vector<Handle<StackedPanel>> all;
};

/// Sibling indexes from the root down. Of two objects, the one with the greater list is in front.
std::vector<int> PlaceInTree(const Object& object) {
  if (!object.Parent()) return {};
  std::vector<int> place = PlaceInTree(*object.Parent());
  place.push_back(object.SiblingIndex());
  return place;
}

}  // namespace

void StackedPanel::OnEnable() { AppLocal<OpenPanels>().all.emplace_back(*this); }

void StackedPanel::OnDisable() {
  std::erase_if(AppLocal<OpenPanels>().all, [this](const Handle<StackedPanel>& panel) {
    return !panel || panel.Get() == this;
  });
}

void StackedPanel::LateUpdate() {
  float covered = 0;
  float darkest = backdropAlpha_;
  bool dimmedInFront = false;
  for (const Handle<StackedPanel>& other : AppLocal<OpenPanels>().all) {
    if (!other || other.Get() == this) continue;
    // Lists compare index by index: {0, 2} is behind {0, 3}, and a parent at {0} is behind its
    // child at {0, 1}.
    if (PlaceInTree(other->object()) < PlaceInTree(object())) {
      darkest = std::max(darkest, other->backdropAlpha_);
    } else {
      covered = std::max(covered, other->object().scale.x);
      dimmedInFront |= other->backdrop_->Enabled();
    }
  }
  // A front panel at scale 0.3 leaves 0.7 here.
  object().opacity = std::max(0.0f, 1 - covered);
  backdrop_->color.a = dimmedInFront ? 0 : darkest;
}

}  // namespace pellora
