#pragma once

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// Keeps the text on its object equal to a balance. It writes only when the balance changes, which
/// leaves the text free to be counted up meanwhile.
class BalanceLabel : public Component {
 public:
  void UpdateValue();

  /// Raised just before a new balance is written.
  Event<> onChanging;

 private:
  virtual int Balance() const = 0;

  void Build() override { text = object().Get<Text>(); }
  void Start() override { UpdateValue(); }
  void Update() override { UpdateValue(); }

  int lastValue = -1;
  Handle<Text> text;
};

class LabelCoin : public BalanceLabel {
  int Balance() const override;
};

class LabelDiamond : public BalanceLabel {
  int Balance() const override;
};

}  // namespace pellora
