/*
 * Reads a balance from the saved preferences and rewrites the text when it differs, raising the
 * event while the old number still stands.
 */
#include "home/bars/balance_label.h"

#include "state/prefs/player_pref.h"

namespace pellora {

void BalanceLabel::UpdateValue() {
  if (!text || Balance() == lastValue) return;
  lastValue = Balance();
  onChanging.Raise();
  text->SetText(std::to_string(lastValue));
}

int LabelCoin::Balance() const { return PlayerPref::Instance().Coin; }

int LabelDiamond::Balance() const { return PlayerPref::Instance().Diamond; }

}  // namespace pellora
