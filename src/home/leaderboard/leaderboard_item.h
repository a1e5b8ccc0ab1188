#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "foundation/pools/base_pool.h"
#include "home/leaderboard/leaderboard_rank.h"
#include "state/network/user_info.h"

namespace pellora {

/// One player's row on any board. A tap on its chest shows what the rank wins.
class LeaderboardItem final : public Component {
 public:
  static constexpr Vec2 kSize{600, 96};

  /// The skin of the chest rig that stands for a rank's prize; null for a rank without one.
  static const char* ChestSkinOf(int rank);

  /// Shows this week's score, or else last week's.
  void Setup(const RankInfo& info, bool isThisWeek);

  void BtnChestInfoClick();

 private:
  void Awake() override;
  void OnDisable() override { HidePopOver(); }

  void FillPopOver();
  Routine PresentPopOver();
  void HidePopOver();

  // leaderboard_item_view.cpp
  void Build() override;
  void BuildPopOver();

  Handle<LeaderboardRank> leaderboardRank;
  Handle<Image> avatar;
  Handle<Text> displayName;
  Handle<Text> level;
  Handle<Rig> skeleton;
  Handle<Object> popOver;
  Handle<Image> booster;
  Sprite undo;
  Sprite shuffle;
  Sprite superUndo;
  Handle<Text> txtInfinityLife;
  Handle<Text> txtBoosterAmount;
  Handle<Text> txtCoinAmount;
  int rank = 0;
  Handle<Button> BtnChestInfo;
  Handle<Image> plate_;
};

class PoolLeaderboardItem final : public BasePool<LeaderboardItem> {
 public:
  PoolLeaderboardItem()
      : BasePool("LeaderboardItem", [](Object& row) { row.Add<LeaderboardItem>(); }) {}
};

}  // namespace pellora
