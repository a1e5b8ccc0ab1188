#pragma once

#include "engine/scene/component.h"
#include "puzzle/rules/level_property.h"

namespace pellora {

// PENDING(level): the rest of it
class LevelController : public Component {
 public:
  int CollectedGoldenTiles() const { return 0; }
  int RemainTiles() const { return 0; }
};

}  // namespace pellora
