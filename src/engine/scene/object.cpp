/*
 * Keeps the scene tree: who owns whom, which branches are active and where each rectangle lies.
 * `SetActive`, `SetParent` and `Instantiate` lead to `Refresh`, which first settles the flags of
 * the branch and then runs the hooks. Positions and sizes are not stored but worked out from the
 * parents on request, so a changed field counts from the next query. `Destroy` only marks, lists
 * and deactivates an object.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

Vec2 AnchorPointIn(const Rect& parent, const Anchors& anchors, Vec2 pivot) {
  return parent.min + parent.Size() * (anchors.min + (anchors.max - anchors.min) * pivot);
}

Rect AroundPivot(Vec2 size, Vec2 pivot) { return {-size * pivot, size - size * pivot}; }

}  // namespace

Object::~Object() = default;

Object& Object::AddChild(std::string childName, const Placement& placement) {
  Object& child = *children_.emplace_back(new Object(std::move(childName)));
  child.parent_ = this;
  // Set directly, without `Refresh`, as a new child has no components whose hooks could be due.
  child.activeInTree_ = activeInTree_;
  child.Place(placement);
  return child;
}

Object& Object::Instantiate(std::string childName, const Template& source) {
  Object& child = AddChild(std::move(childName));
  // Kept inactive while `source` runs, so that `Attach` queues nothing and no hook sees a
  // half-built branch. `Refresh` then wakes all of it together.
  child.underConstruction_ = true;
  child.activeInTree_ = false;
  source(child);
  child.underConstruction_ = false;
  child.Refresh();
  return child;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  // An inactive object needs no entry, because the `Refresh` that activates it wakes its
  // components.
  if (activeInTree_) Stage::Current().unwoken_.emplace_back(added);
  added.Build();
}

void Object::Destroy() {
  if (destroyed_) return;
  // Marked before `SetActive` runs the hooks, so that none of them can destroy the object twice or
  // activate it again.
  destroyed_ = true;
  Stage::Current().doomed_.emplace_back(this);
  SetActive(false);
}

void Object::KeepAcrossScenes(int order) {
  Object& kept = *Stage::Current().kept_;
  keptOrder_ = order;
  SetParent(kept, false);
  // The sort is stable, so among equal orders the newcomer, which `SetParent` has put last, stays
  // in front.
  std::ranges::stable_sort(kept.children_, {}, [](const auto& child) { return child->keptOrder_; });
}

// Searches depth first: a match deep under the first child comes before a direct second child. A
// destroyed child is passed over with all that is under it.
Object* Object::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->destroyed_) continue;
    if (child->name == wanted) return child.get();
    if (Object* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

void Object::Visit(const std::function<void(Object&)>& visit) {
  visit(*this);
  // Goes by index and reads the size anew, since `visit` may add children and so move the vector's
  // storage.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

bool Object::IsWithin(const Object& other) const {
  return this == &other || (parent_ && parent_->IsWithin(other));
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
  if (parent.IsWithin(*this)) throw std::logic_error(name + " cannot be put under itself");
  if (&parent == parent_) return SetAsLastSibling();

  // These are taken before `Detach`, as all three depend on the old parent.
  const Affine before = parent_->OnCanvas().transform;
  const Vec2 position = WorldPosition();
  const Vec2 size = Size();
  parent.children_.push_back(Detach());
  parent_ = &parent;

  if (keepWorldPlacement) {
    SetSize(size);
    SetWorldPosition(position);
    // Under a parent that is scaled to nothing there is no placement to keep.
    if (before.Determinant() != 0) {
      // The old parent's transform as seen from the new one. Moving from a parent scaled by 2 to
      // one scaled by 1 doubles the object's own scale.
      const Affine change = parent.OnCanvas().transform.Inverse() * before;
      scale = scale * Vec2{change.xAxis.Length(), change.yAxis.Length()};
      rotation += std::atan2(change.xAxis.y, change.xAxis.x) * kDegreesPerRadian;
    }
  }
  Refresh();
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  return static_cast<int>(place - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Shifts those in between by one place: moving a to index 2 in a b c d gives b c a d.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

void Object::SetActive(bool active) {
  if (active == activeSelf_ || (active && destroyed_)) return;
  activeSelf_ = active;
  Refresh();
}

// The components are gathered before any hook runs, since hooks may change the tree. `Wake` and
// `SyncEnabled` check the state again, so a hook that reverses the change does not cause an
// outdated call.
void Object::Refresh() {
  std::vector<Component*> affected;
  UpdateActivity(affected);
  for (Component* component : affected) component->Wake();
  for (Component* component : affected) component->SyncEnabled();
}

void Object::UpdateActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !underConstruction_ && (!parent_ || parent_->activeInTree_);
  // Nothing below can have changed either, so the walk stops here.
  if (active == activeInTree_) return;
  activeInTree_ = active;
  if (!active) ++deactivations_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->UpdateActivity(affected);
}

void Object::Retire() {
  // All hooks run before any handle expires, so that they can still reach the rest of the branch.
  for (Component* component : GetAllInChildren<Component>()) {
    if (component->awake_) component->OnDestroy();
  }
  Visit([](Object& object) {
    object.Expire();
    for (const auto& component : object.components_) component->Expire();
  });
}

void Object::Place(const Placement& placement) {
  anchors = placement.anchor;
  pivot = placement.pivot;
  anchoredPosition = placement.at;
  sizeDelta = placement.size;
}

Vec2 Object::Size() const {
  // Equal anchors take nothing from the parent, which saves the walk upwards. Otherwise a parent
  // 200 wide, anchors 0.25 and 0.75 and a `sizeDelta` of -20 give 80.
  if (!parent_ || anchors.min == anchors.max) return sizeDelta;
  return parent_->Size() * (anchors.max - anchors.min) + sizeDelta;
}

Rect Object::LocalRect() const { return AroundPivot(Size(), pivot); }

void Object::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // The inverse of `OffsetMin`: 10 and 50 with a pivot of 0.5 give a size of 40 and a position of
  // 30.
  anchoredPosition = min + sizeDelta * pivot;
}

Vec2 Object::AnchorPoint() const {
  return parent_ ? AnchorPointIn(parent_->LocalRect(), anchors, pivot) : Vec2{};
}

Vec2 Object::LocalPosition() const { return AnchorPoint() + anchoredPosition; }

void Object::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->FromWorld(position) : position);
}

Placed Object::OnCanvas() const { return Within(parent_ ? parent_->OnCanvas() : Placed{}); }

// Uses only what `parent` holds, where `Size` and `LocalPosition` would climb to the root for each
// object.
Placed Object::Within(const Placed& parent) const {
  const Vec2 size = parent.rect.Size() * (anchors.max - anchors.min) + sizeDelta;
  const Vec2 position = AnchorPointIn(parent.rect, anchors, pivot) + anchoredPosition;
  return {parent.transform * Affine::From(position, rotation, scale), AroundPivot(size, pivot),
          parent.opacity * opacity};
}

}  // namespace engine
