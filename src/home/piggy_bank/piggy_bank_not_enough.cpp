/*
 * Lifts the hint by 10 units and lowers it again, 0.3 seconds each way, when a press ends while
 * the bank holds too little.
 */
#include "home/piggy_bank/piggy_bank_not_enough.h"

#include "home/piggy_bank/dialog_gold_reserve.h"

namespace pellora {
namespace {

constexpr float kHopHeight = 10;
constexpr float kHopSeconds = 0.3f;

}  // namespace

void PiggyBankNotEnough::OnPointerUp(const PointerEvent&) {
  if (DialogGoldReserve::HoldsEnough()) return;
  // A press during a hop starts it over. Both legs aim at heights taken from the stored `pos`, so
  // repeated presses cannot make the hint drift.
  hop_.Kill();
  hop_ = Sequence(*this)
             .Append(tween::LocalMoveY(hint, pos.y + kHopHeight, kHopSeconds))
             .Append(tween::LocalMoveY(hint, pos.y, kHopSeconds));
}

}  // namespace pellora
