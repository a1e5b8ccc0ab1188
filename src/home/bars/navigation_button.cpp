/*
 * Animates a tab between plain and selected, and loops the hop of its badge.
 */
#include "home/bars/navigation_button.h"

namespace pellora {
namespace {

constexpr float kSelectSeconds = 0.3f;
constexpr float kPlainScale = 0.8f;
constexpr float kSelectedLift = 30;

constexpr float kHopSeconds = 0.6f;
constexpr float kHopHeight = 20;

}  // namespace

void NavigationButton::SetSelected(bool isSelected) {
  TxtDesc->SetActive(isSelected);
  BG->SetActive(isSelected);
  // A selection changed midway starts from the icon's present size and height, with no older tween
  // fighting it.
  tween::KillAll(Icon);
  tween::Scale(Icon, isSelected ? 1 : kPlainScale, kSelectSeconds);
  tween::AnchorMoveY(Icon, isSelected ? kSelectedLift : 0, kSelectSeconds);
}

void NavigationButton::ShowNotify(bool show) {
  // CheckDaily may ask for the same state again, which must not restart the hop.
  if (notify->ActiveSelf() == show) return;
  notify->SetActive(show);
  notify->anchoredPosition = {};
  tween.Kill();
  if (!show) return;
  tween = Sequence(*this)
              .Append(tween::AnchorMoveY(notify, kHopHeight, kHopSeconds))
              .Append(tween::AnchorMoveY(notify, 0, kHopSeconds));
  tween.SetLoops(kForever);
}

}  // namespace pellora
