#pragma once

#include <string>

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// The price on the ladder's Play button. Its owner makes the coin and the text.
class BtnPlayPvp : public Component {
 public:
  Handle<Object> coin;
  Handle<Text> text;
  int cost = 0;

  /// A free match shows no price.
  void SetCost(int price) {
    cost = price;
    coin->SetActive(cost != 0);
    text->SetActive(cost != 0);
    text->SetText(std::to_string(cost));
  }
};

}  // namespace pellora
