#pragma once

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// The home page's button that opens the frog ladder, over the time that is left of the event.
class BtnFrog : public Component {
 private:
  void Build() override;
  void Update() override;

  Handle<Text> clock;
};

}  // namespace pellora
