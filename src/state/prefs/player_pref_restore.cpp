#include <algorithm>

#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// What it cost to paint every building before `buildingIndex`.
int DiamondsSpentBefore(int buildingIndex) {
  int spent = 0;
  for (const BuildingConfig& building : RemoteConfigManager::Instance().BuildingConfigModels) {
    if (building.id >= buildingIndex) continue;
    for (const BuildingItem& item : building.item_details) AddTo(spent, item.lotus_per_upgrade);
  }
  return spent;
}

}  // namespace

void PlayerPref::Restore(const std::optional<UserInfo>& userInfo) {
  if (userInfo) {
    TakeDecoration(*userInfo);
    const int refund = ConvertOldDecoration(*userInfo);
    TakeAccount(*userInfo);
    if (refund > 0) AddTo(Diamond, refund);
  } else {
    ClearAccount();
  }
  if (GameController::Instance) GameController::Instance->OnAccountRestored();
  Save();
}

void PlayerPref::TakeDecoration(const UserInfo& user) {
  PaintState& inProgress = PaintProcess.Ensure();
  auto& buildings = DictDecor.Ensure();
  if (!user.dictDecor) {
    inProgress.clear();
    buildings.clear();
    return;
  }
  if (const auto* state = user.dictDecor->Find(std::to_string(user.mapIndex))) inProgress = *state;
  if (!user.dictDecor->empty()) buildings = *user.dictDecor;
}

/// A record from before the server kept decoration cannot bring the finished buildings back, so
/// their price is refunded, once. Returns that refund.
int PlayerPref::ConvertOldDecoration(const UserInfo& user) {
  const bool keepsDecoration = user.dictDecor && !user.dictDecor->empty();
  if (ChangeNewStorageDecorImage || CurrentBuidingIndex == user.mapIndex || keepsDecoration)
    return 0;
  ChangeNewStorageDecorImage = true;
  PaintProcess.Ensure().clear();
  return DiamondsSpentBefore(CurrentBuidingIndex);
}

void PlayerPref::TakeAccount(const UserInfo& user) {
  // A wait carried over to another building would skip that one at the next launch.
  if (CurrentBuidingIndex != user.mapIndex) IsWaitingNewPicture = false;
  CurrentBuidingIndex = user.mapIndex;
  // A count below 0 is taken as none, and a level below 0 as the first: the game's own never are.
  Level = std::clamp(user.level, 0, kHighestLevel);
  Coin = std::max(user.coin, 0);
  Diamond = std::max(user.diamond, 0);
  SuperUndo = std::max(user.superUndo, 0);
  Undo = std::max(user.undo, 0);
  Shuffle = std::max(user.shuffle, 0);
  TimeStartWinStreak = user.timeStartWinStreak;
  CurrentWinStreak = std::max(user.currentWinStreak, 0);
  TimeStartFrogEvent = user.timeStartFrogEvent;
  CurrentFrogIndex = user.currentFrogIndex;
  FrogEventPlayCount = std::max(user.frogEventPlayCount, 0);
  CollectedFrogGiftIndex = user.collectedFrogGiftIndex;
  TimeStartLucky = user.timeStartLucky;
  LuckyIndex = user.luckyIndex;
  TimeStartInfinityLife = user.timeStartInfinityLife;
  InfinityLifeDuration = std::max(user.infinityLifeDuration, 0);
  CurrGoldenTileQuestIndex = user.currGoldenTileQuestIndex;
  CurrGoldenTile = std::max(user.currGoldenTile, 0);
  Sequence = user.sequence;
}

void PlayerPref::ClearAccount() {
  if (PaintProcess) PaintProcess->clear();
  if (DictDecor) DictDecor->clear();
  IsWaitingNewPicture = false;
  LastWinStreak = 0;
  CollectedGoldenTile = 0;
  OwedChest.clear();
  TakeAccount({.level = 0});
}

}  // namespace pellora
