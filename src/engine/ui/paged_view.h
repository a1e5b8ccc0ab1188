#pragma once

#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace engine {

/// Shows one of several pages, counted from 1, in its rectangle. The pages stand side by side in
/// order, so a page out of view is still where a swipe would bring it from. Only the current page
/// is active, and one other while it slides out or is pulled in; pages in between are never woken.
class PagedView : public Component, public DragHandler {
 public:
  /// Starts on `defaultPage`, once that has been added.
  explicit PagedView(int defaultPage = 1) : current_(defaultPage) {}

  /// Raised with the new page as soon as that is the current one, by a swipe or by a call.
  Event<int> onPageChanged;

  bool swipeable = true;

  /// Adds an empty page that fills the view, after the others.
  Object& AddPage(std::string name);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  Object& Page(int page) const { return *pages_.at(page - 1); }
  int CurrentPage() const { return current_; }

  /// Slides to `page`; a view that is not on show is there at once. A page that does not exist is
  /// passed over.
  void SetCurrentPage(int page, bool slide = true);

  bool AcceptsDrag(Vec2 movement) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Build() override;
  void Update() override;
  void OnDisable() override;

  bool Exists(int page) const { return page >= 1 && page <= PageCount(); }
  bool FillsGap(int page) const;
  Anchors AnchorsOf(int page) const;
  void PlacePages();

  std::vector<Handle<Object>> pages_;
  int current_;
  int beside_ = 0;   ///< The page that fills the gap while the current one is shifted.
  float shift_ = 0;  ///< How far to the right the current page stands, in widths of the view.
  bool dragging_ = false;
  float lastShift_ = 0;
  float velocity_ = 0;
};

}  // namespace engine
