#pragma once

#include "state/models/model.h"

namespace pellora::Velkin::Model {

struct GoldenTileQuestStep;

/// One reward. A prize of the journey has a `themeId` or a `tileId` and nothing else.
struct RewardInfo {
  int type = 0;  ///< A `GiftType`.
  int amount = 0;
  int themeId = 0;
  int tileId = 0;

  /// The step's first gift; all zero when it has none.
  static RewardInfo From(const GoldenTileQuestStep& step);

  bool operator==(const RewardInfo&) const = default;

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
