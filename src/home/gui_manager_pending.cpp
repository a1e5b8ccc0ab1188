// PENDING(win): move these to gui_manager_rewards.cpp with their bodies, and delete this file.
// The other operations that wait for a dialog are marked where they stand, in
// gui_manager_dialogs.cpp and gui_manager.cpp.

#include "home/gui_manager.h"

namespace pellora {

void GUIManager::ShowReward(const std::vector<RewardInfo>&) {}
void GUIManager::HideReward() {}
void GUIManager::ShowDialogComplete(const LevelProperty&) {}
void GUIManager::HideDialogComplete() {}
void GUIManager::ShowOpenChest(const std::string&, const std::vector<RewardInfo>&, Action) {}
void GUIManager::ShowOpenChestWithVideo(const std::string&, const std::vector<RewardInfo>&,
                                        Action) {}
void GUIManager::ShowOpenPvpChest(const std::vector<RewardInfo>&) {}
bool GUIManager::CheckIfRewardsAvailable() { return false; }

}  // namespace pellora
