/*
 * Ties the play-on, shuffle and animation settings to their keys in the configuration JSON. A
 * `Members` method hands the visitor a key together with a reference to the field, so the string
 * is the format and the field name is free to differ from it.
 */
#include "state/models/play_models.h"

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void PlayOnModel::Members(JsonMembers& json) {
  json("PlayOnStepPrice", PlayOnStepPrice);
  json("PlayOnMaxPrice", PlayOnMaxPrice);
  json("MoreTimeStepPrice", MoreTimeStepPrice);
  json("MoreTimeMaxPrice", MoreTimeMaxPrice);
  json("MoreTimeInSeconds", MoreTimeInSeconds);
  json("MoreTimeSuperUndo", MoreTimeSuperUndo);
  json("StartLevelHideContinue", StartLevelHideContinue);
  json("LevelHideContinueInterval", LevelHideContinueInterval);
  json("ExitHomeOnGoldenReward", ExitHomeOnGoldenReward);
}

void ShuffleAlgoModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  // The modes share one number: 5 is `MODE_PUZZLE` (1) plus `MODE_PVP` (4), so
  // `HasMode(MODE_DAILY_QUEST)` works out 5 & 2 = 0 and returns false.
  json("playMode", playMode);
  json("rates", rates);
}

void AnimationTimeModel::Members(JsonMembers& json) {
  // The keys of this model are in snake case and often worded unlike their fields, so neither can
  // be derived from the other.
  json("open_chest_reward_animation_time", animTimeOpenChestReward);
  json("is_anim_theme_tile_reward_enable", isThemeTileRewardEnable);
  json("home_reward_animation_time", animTimeHomeReward);
  json("golden_tile_reward_animation_time", animTimeGoldenTileReward);
  json("theme_tile_reward_animation_time", animTimeThemeTileReward);
  json("btn_claim_reward_animation_time", animTimeShowBtnClaim);
  json("btn_continue_dialog_complete_scale_time", animTimeBtnContinue);
  json("dimming_duration_dialog_complete", dimmingDuration);
  json("dialog_complete_slogan_done_delay_time", sloganDoneDelayTime);
  json("paint_fade_time", paintFadeTime);
}

}  // namespace pellora::Velkin::Model
