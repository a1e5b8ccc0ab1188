#include "foundation/dialog/stacked_panel.h"

#include <algorithm>
#include <vector>

#include "engine/core/context.h"

namespace pellora {
namespace {

struct OpenPanels {
  std::vector<Handle<Object>> all;
};

/// Sibling indexes from the root down. Of two objects, the one with the greater list is in front.
std::vector<int> PlaceInTree(const Object& object) {
  if (!object.Parent()) return {};
  std::vector<int> place = PlaceInTree(*object.Parent());
  place.push_back(object.SiblingIndex());
  return place;
}

}  // namespace

void StackedPanel::OnEnable() { AppLocal<OpenPanels>().all.emplace_back(object()); }

void StackedPanel::OnDisable() {
  std::erase_if(AppLocal<OpenPanels>().all,
                [this](const Handle<Object>& panel) { return !panel || panel.Get() == &object(); });
}

void StackedPanel::LateUpdate() {
  float covered = 0;
  for (const Handle<Object>& other : AppLocal<OpenPanels>().all) {
    if (other && other.Get() != &object() && PlaceInTree(*other) > PlaceInTree(object())) {
      covered = std::max(covered, other->scale.x);
    }
  }
  object().opacity = std::max(0.0f, 1 - covered);
}

}  // namespace pellora
