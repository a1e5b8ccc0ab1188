#pragma once

#include <vector>

#include "engine/ui/paged_view.h"
#include "home/bars/navigation_button.h"

namespace pellora {

/// The tabs at the foot of the home pages. It follows the paged view, however that is turned.
class NavigationBar : public Component {
 public:
  static constexpr float kHeight = 116;

  /// The first one.
  static inline Handle<NavigationBar> Instance;

  explicit NavigationBar(PagedView& pages) : pagedRect(pages) {}

  /// In the order of the pages.
  std::vector<Handle<NavigationButton>> navButtons;
  Handle<PagedView> pagedRect;
  float animTime = 0.5f;

  /// The tab of a `PageIndex`.
  NavigationButton& ButtonOf(int page) const { return *navButtons.at(page - 1); }

  /// Shows a `PageIndex` without sliding to it, and selects its tab.
  void JumpTo(int page);

  /// Selects the tab at that index, counted from 0.
  void UpdateNavigationBar(int currentPage);

  /// Badges the daily tab while today's puzzle is unsolved.
  void CheckDaily();

  /// Slide the bar in and out. While it is away the pages cannot be swiped either.
  void Show();
  void Hide();

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override { CheckDaily(); }
  void Start() override;

  void SlideTo(float y);

  Tween slide_;
};

}  // namespace pellora
