#pragma once

#include <vector>

#include "state/models/model.h"

namespace pellora::Velkin::Model {

/// Playing on after a loss, and when a win sends the player home instead of onward.
struct PlayOnModel {
  int PlayOnStepPrice = 0;  ///< Added for each earlier play-on, when out of space.
  int PlayOnMaxPrice = 0;
  int MoreTimeStepPrice = 0;  ///< The same when out of time.
  int MoreTimeMaxPrice = 0;
  float MoreTimeInSeconds = 0;
  bool MoreTimeSuperUndo = false;
  int StartLevelHideContinue = 0;  ///< Also the level at which painting is introduced.
  int LevelHideContinueInterval = 0;
  bool ExitHomeOnGoldenReward = false;  ///< Go home on a finished golden step instead.

  void Members(JsonMembers& json);
};

/// When a shuffle is steered in the player's favour.
struct ShuffleAlgoModel {
  static constexpr int MODE_PUZZLE = 1;
  static constexpr int MODE_DAILY_QUEST = 2;
  static constexpr int MODE_PVP = 4;

  bool enabled = false;
  int firstLevelToShow = 0;
  int playMode = 0;        ///< A mask of the bits above.
  std::vector<int> rates;  ///< Percent chances of a plain shuffle, taken in turn.

  bool HasMode(int mode) const { return (mode & playMode) != 0; }

  void Members(JsonMembers& json);
};

/// In seconds.
struct AnimationTimeModel {
  float animTimeOpenChestReward = 0;
  bool isThemeTileRewardEnable = false;
  float animTimeHomeReward = 0;
  float animTimeGoldenTileReward = 0;
  float animTimeThemeTileReward = 0;  ///< Not read.
  float animTimeShowBtnClaim = 0;
  float animTimeBtnContinue = 0;
  float dimmingDuration = 0;
  float sloganDoneDelayTime = 0;
  float paintFadeTime = 0;

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
