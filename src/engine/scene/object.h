#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/placement.h"

namespace engine {

class Component;
class Object;

/// Fills a fresh object with its components and children.
using Template = std::function<void(Object&)>;

/// A node of the scene tree: a named rectangle that owns its components and its children.
///
/// "World" positions are canvas units from the centre of the screen, y up. "Local" positions are
/// measured from the parent's pivot, and anchored ones from the object's anchors.
class Object final : public Tracked {
 public:
  ~Object() override;

  std::string name;

  Anchors anchors = anchor::kCentre;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta;  ///< The size, less the distance between the anchors.
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees, counter-clockwise.

  /// Multiplies the opacity of every graphic on and under this object. Touches are not affected.
  float opacity = 1;

  /// Nothing under this object is drawn or touched outside its rectangle.
  bool clipsChildren = false;

  /// Promises that nothing under this object reaches far beyond its rectangle, so that all of it
  /// can be passed over while that is out of view.
  bool skipWhenOutOfView = false;

  // Building

  /// Adds an empty, active child in front of the others.
  Object& AddChild(std::string childName, const Placement& placement = {});

  /// Adds a child made from `source`, and runs its creation and activation hooks before returning.
  Object& Instantiate(std::string childName, const Template& source);

  /// Adds a component and has it build its objects. Its hooks wait until this object is next
  /// activated or the running step of the frame ends, so the caller can still set its references.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// Deactivates the object for good, and removes it at the end of the frame. Harmless twice.
  void Destroy();

  /// Takes the object out of its scene, so that it survives scene loads. Such objects are drawn
  /// over the scene, those of a higher `order` over the others.
  void KeepAcrossScenes(int order = 0);

  // Finding

  /// This object's first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The first `T` on or under this object, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  /// Every `T` on or under this object, active or not, in drawing order.
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    Visit([&all](Object& object) {
      for (const auto& component : object.components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  /// The nearest `T` on or above this object.
  template <class T>
  T* GetInParent() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParent<T>() : nullptr;
  }

  /// The first object under this one with that name, active or not, or null.
  Object* Find(std::string_view wanted) const;

  /// Calls `visit` for this object and all under it, in drawing order. It must not move any.
  void Visit(const std::function<void(Object&)>& visit);

  /// The names from the root down to this object, joined by '/'.
  std::string Path() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The tree

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }

  /// Whether this is `other` or lies under it.
  bool IsWithin(const Object& other) const;

  /// Moves the object under `parent`, in front of its other children. With `keepWorldPlacement` it
  /// stays where, and as large as, it is on the screen.
  void SetParent(Object& parent, bool keepWorldPlacement = true);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Activity

  /// Runs the hooks of everything that this shows or hides before returning.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInTree() const { return activeInTree_; }

  /// Counts deactivations, by which a routine knows that it has been stopped.
  unsigned Deactivations() const { return deactivations_; }

  // Geometry

  void Place(const Placement& placement);
  void SetScale(float uniform) { scale = {uniform, uniform}; }

  Vec2 Size() const;
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }

  /// The rectangle in the object's own space.
  Rect LocalRect() const;

  /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }
  Vec2 WorldPosition() const { return OnCanvas().transform.origin; }
  void SetWorldPosition(Vec2 position);

  /// Converts a point between the object's own space and the world.
  Vec2 ToWorld(Vec2 point) const { return OnCanvas().transform.Apply(point); }
  Vec2 FromWorld(Vec2 point) const { return OnCanvas().transform.Inverse().Apply(point); }

  Placed OnCanvas() const;

  /// As `OnCanvas`, for a walk down the tree that already knows where the parent stands.
  Placed Within(const Placed& parent) const;

 private:
  friend class Stage;

  explicit Object(std::string objectName) : name(std::move(objectName)) {}

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  Vec2 AnchorPoint() const;

  /// Brings the activity of this branch up to date, and runs the hooks that are then due.
  void Refresh();
  void UpdateActivity(std::vector<Component*>& affected);

  /// Runs the destruction hooks of this branch, then empties every handle into it.
  void Retire();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  bool activeSelf_ = true;
  bool activeInTree_ = false;
  bool underConstruction_ = false;
  bool destroyed_ = false;
  unsigned deactivations_ = 0;
  int keptOrder_ = 0;
};

}  // namespace engine
