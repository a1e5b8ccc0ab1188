/*
 * Opens the social network's share and invite dialogs and pays coins when the result passes the
 * checks. Share and Invite only send the request; the reward is decided later, when the network
 * calls back into OnShared or OnInvited. Both end in RewardUse, which works on the last use time
 * and daily count of that action, so sharing and inviting have separate limits.
 */
#include "engine/core/context.h"
#include "foundation/constants.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "platform/social/social_network.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr const char* kGameTitle = "Pellora";
constexpr const char* kInvitation = "Play with me!!!";

// The count is passed by reference since a new day can reset it, so even this query may change the
// player's data. A time of 0 or less is taken as no use yet, with nothing to reset. With a
// maxPerDay of 3, counts 0 to 2 pass and 3 does not.
bool IsUnderDailyLimit(std::int64_t lastUse, int& usesToday) {
  if (lastUse > 0) AppUtils::ResetOnNewDay(lastUse, usesToday);
  return usesToday < RemoteConfigManager::Instance().ShareFBModel.maxPerDay;
}

/// Counts a share or an invite and, within today's limit, pays for it.
void RewardUse(std::int64_t& lastUse, int& usesToday) {
  PlayerPref& player = PlayerPref::Instance();
  const int coins = RemoteConfigManager::Instance().ShareFBModel.coinPerShare;
  // Must run before lastUse and the count are overwritten below, as it judges by the previous use.
  const bool pays = IsUnderDailyLimit(lastUse, usesToday);
  if (pays) player.AddCoin(coins);
  lastUse = AppUtils::GetCurrentMilliseconds();
  AddTo(usesToday, 1);
  player.Save();
  if (pays) GUIManager::Instance->ShowReward({{.type = GiftType::Coin, .amount = coins}});
}

}  // namespace

bool HomePage::CanReceivedLiveAfterShareFB() {
  PlayerPref& player = PlayerPref::Instance();
  return IsUnderDailyLimit(player.LastShareFB, player.ShareFBCount);
}

bool HomePage::CanReceivedCoinAfterInviteFB() {
  PlayerPref& player = PlayerPref::Instance();
  return IsUnderDailyLimit(player.LastInviteFB, player.InviteFBCount);
}

void HomePage::Share() {
  Service<SocialNetwork>().ShareLink({Config::SHARE_APP_LINK(), kGameTitle, kInvitation}, *this,
                                     [this](const SocialResult& result) { OnShared(result); });
}

void HomePage::Invite() {
  Service<SocialNetwork>().AppRequest(
      {.message = kInvitation, .data = kGameTitle, .title = kGameTitle}, *this,
      [this](const SocialResult& result) { OnInvited(result); });
}

void HomePage::OnShared(const SocialResult& result) {
  if (result.cancelled || !result.error.empty())
    return GUIManager::Instance->ShowToast("Cancelled");
  if (!result.id.empty()) return;
  PlayerPref& player = PlayerPref::Instance();
  RewardUse(player.LastShareFB, player.ShareFBCount);
  BtnShare->SetActive(false);
}

void HomePage::OnInvited(const SocialResult& result) {
  if (result.cancelled || !result.error.empty() || !result.id.empty()) return;
  PlayerPref& player = PlayerPref::Instance();
  RewardUse(player.LastInviteFB, player.InviteFBCount);
  BtnInvite->SetActive(false);
}

}  // namespace pellora
