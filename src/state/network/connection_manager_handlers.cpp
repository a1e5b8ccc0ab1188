/*
 * Applies the server's messages to the player's state. A message that brings an account stores the
 * record and token in `RemotePref`, the copy of what the server said, while `TakeRecord` or
 * `TakeAnswer` decides what becomes of the progress in `PlayerPref`. A login puts off that second
 * step until a session is answered; a logout or a redeemed gift code takes it at once and then
 * restarts the game. Item grants and the weekly prize change the existing progress instead, and a
 * prize needs two messages: `OnGift` notes the rank and `OnWeekRewardGift` pays for it.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "platform/analytics/analytics_service.h"
#include "platform/social/social_network.h"
#include "state/config/firebase_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/network/connection_manager.h"
#include "state/network/week_prize.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"
#include "state/ui_owner.h"

namespace pellora::Network::Extension {
namespace {

/// A granted pair costs a save and an `update_user` within the frame, some 0.4 ms on a desktop, and
/// a frame of 1 MiB holds 130,000 pairs: most of a minute with the game frozen, and 70 MB of
/// accounts to send. With the link's 64 frames at a time, this keeps a frame to 4,096 pairs.
constexpr int kMostGrantedPairs = 64;

// Replaces both fields, so an absent record or token erases the stored one. A caller that means to
// keep the token has to pass it in again.
void StoreSession(const std::optional<UserInfo>& userInfo, std::optional<std::string> accessToken) {
  RemotePref::Instance().UserInfo = userInfo;
  RemotePref::Instance().AccessToken = std::move(accessToken);
  RemotePref::Save();
}

bool IsGrantable(int id) { return id >= ItemTypes::ITEM_COIN && id <= ItemTypes::ITEM_LIFE; }

/// As much of `amount` as keeps `count` within 0 and the most that it can hold: a removal of more
/// than there is empties the count, and a grant past the limit fills it.
int Within(int count, int amount) {
  // The sum is taken in 64 bits, since two ints can overflow. With a count of 5 and an amount of
  // -8 it is -3, clamped to 0, and the result is -5. With 2,147,483,640 and 100 the result is 7.
  const std::int64_t sum = std::int64_t{count} + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX) - count);
}

void GrantItem(PlayerPref& player, int id, int value) {
  switch (id) {
    case ItemTypes::ITEM_COIN:
      return player.AddCoin(Within(player.Coin, value));
    case ItemTypes::ITEM_GEM:
      return player.AddDiamond(Within(player.Diamond, value));
    case ItemTypes::ITEM_SHUFFLE:
      return AddTo(player.Shuffle, Within(player.Shuffle, value));
    case ItemTypes::ITEM_UNDO:
      return AddTo(player.Undo, Within(player.Undo, value));
    case ItemTypes::ITEM_SUPER_UNDO:
      return AddTo(player.SuperUndo, Within(player.SuperUndo, value));
    case ItemTypes::ITEM_LEVEL:
      return player.SetLevel(value);
    // The amount to take away is passed as a positive number: -2 becomes 2. Plain negation would
    // overflow for the lowest int.
    case ItemTypes::ITEM_LIFE:
      // Lives taken away are lost as in play, which stops at none and starts the refill.
      if (value < 0) return player.DecreaseLives(SaturatingDifference(0, value));
      return player.IncreaseLives(value);
  }
}

/// What a week's `rank` wins: nothing for a rank without a prize, and perhaps an empty list.
std::optional<std::vector<RewardInfo>> PrizeOf(int rank) {
  // Rank 7 falls in bucket "10", and rank 51 in none.
  const auto bucket = WeekPrizeBucket(rank);
  if (!bucket) return std::nullopt;
  const auto* entries = RemoteConfigManager::Instance().WeekScoreRewardModel.rewards.Find(*bucket);
  // This leaves `OnWeekRewardGift` before it grants or resets anything, so the waiting reward is
  // kept.
  if (!entries) throw JsonError("the configuration has no prize for the rank");
  std::vector<RewardInfo> prize;
  for (const auto& entry : *entries) prize.push_back({.type = entry.type, .amount = entry.amount});
  return prize;
}

}  // namespace

// `record` must not be `loginRecord_` itself, which is emptied before `Restore` reads. The sent
// accounts are forgotten because they describe the progress that is being replaced; a later answer
// that matched one would be taken for a repeat.
void ConnectionManager::TakeRecord(const std::optional<UserInfo>& record) {
  loginRecord_.reset();
  sent_.Clear();
  PlayerPref::Instance().Restore(record);
}

// Suppose the device sent a save with 100 coins and has 130 by now. An answer with that same save
// matches a sent account, and the 130 stay. An answer that matches none replaces the progress, and
// an absent record clears it.
void ConnectionManager::TakeAnswer(const std::optional<UserInfo>& record) {
  if (!record || !sent_.Contains(*record)) return TakeRecord(record);
  loginRecord_.reset();
  PlayerPref& player = PlayerPref::Instance();
  player.PaintProcess.Ensure();
  player.DictDecor.Ensure();
  // The larger number wins, so the sequence does not run backwards: 12 here and 9 in the record
  // leave 12.
  player.Sequence = std::max(player.Sequence, record->sequence);
  PlayerPref::Save();
}

void ConnectionManager::OnGameSession(const SCGameSession& message) { sessionId = message.id; }

void ConnectionManager::OnInitSession(const SCInitSession& message) {
  StoreSession(message.userInfo, message.accessToken);
  // With no request open, the server sent this record unasked, and it replaces the progress
  // without a comparison. Returning here also keeps the count from falling below 0.
  if (unansweredSessions_ == 0) return TakeRecord(message.userInfo);
  --unansweredSessions_;
  TakeAnswer(message.userInfo);
}

// Updates only the server's copy, not the progress. A missing record or an empty token leaves the
// stored one as it is.
void ConnectionManager::OnUpdateAccount(const SCUpdateUser& message) {
  RemotePref& remote = RemotePref::Instance();
  if (message.userInfo) remote.UserInfo = message.userInfo;
  if (!message.accessToken.value_or("").empty()) remote.AccessToken = message.accessToken;
}

void ConnectionManager::OnUserProperty(const SCUserProperty& message) {
  auto* const analytics = FindService<AnalyticsService>();
  if (!analytics || FirebaseManager::dependencyStatus() != DependencyStatus::Available) return;
  if (message.userId) analytics->SetUserId(*message.userId);
  // Keys and values are paired by index, so lists of unequal length set no property. The user id
  // has been set by then.
  if (!message.keys || !message.values || message.keys->size() != message.values->size()) return;
  for (std::size_t i = 0; i < message.keys->size(); ++i) {
    analytics->SetUserProperty((*message.keys)[i], (*message.values)[i]);
  }
}

void ConnectionManager::OnAddItem(const SCAddItem& message) {
  if (!message.items || message.items->size() % 2 != 0) return;
  const std::vector<int>& items = *message.items;
  int granted = 0;
  // Counted before the first grant, so a message that is refused grants nothing. Pairs with an
  // unknown id are skipped and do not count towards the limit.
  for (std::size_t i = 0; i < items.size(); i += 2) granted += IsGrantable(items[i]) ? 1 : 0;
  if (granted > kMostGrantedPairs) throw JsonError("items: too many to grant at once");
  PlayerPref& player = PlayerPref::Instance();
  for (std::size_t i = 0; i < items.size(); i += 2) {
    if (!IsGrantable(items[i])) continue;
    GrantItem(player, items[i], items[i + 1]);
    PlayerPref::Save();
  }
}

// Unlike a logout, this leaves `PlayerPref` alone: the next `init_session` answer settles the
// progress and resets `loginRecord_`. Without a record nothing changes, not even the token.
void ConnectionManager::OnSocialLogin(const SCSocialLogin& message) {
  if (!message.userInfo) return;
  StoreSession(message.userInfo, message.accessToken);
  loginRecord_ = message.userInfo;
  Restart();
}

void ConnectionManager::OnSocialLogout(const SCSocialLogout& message) {
  auto* const social = FindService<SocialNetwork>();
  if (social && social->IsLoggedIn()) social->LogOut();
  // A token without an account is dropped, and `TakeRecord` then clears the progress too.
  StoreSession(message.userInfo, message.userInfo ? message.accessToken : std::nullopt);
  TakeRecord(message.userInfo);
  Restart();
}

void ConnectionManager::OnGiftCode(const SCGiftCode& message) {
  if (message.status != 0) {
    if (UiOwner* ui = UiOwner::Find()) ui->ShowToast(message.msg.value_or(""));
    return;
  }
  if (!message.userInfo) return;
  // This message carries no token, so the current one is handed back to survive the store.
  StoreSession(message.userInfo, RemotePref::Instance().AccessToken);
  TakeRecord(message.userInfo);
  Restart();
}

void ConnectionManager::OnGift(const SCWeekReward& message) {
  PlayerPref::Instance().SCWeekReward = message;
}

void ConnectionManager::OnWeekRewardGift(const SCClaim& message) {
  if (message.type != SCClaim::TYPE_WEEK_SCORE) return;
  UiOwner* const ui = UiOwner::Find();
  if (message.status != SCClaim::SUCCESS) {
    if (!ui) return;
    ui->ShowDialogMail(false);
    return ui->ShowToast("You have received gift before !!!");
  }

  PlayerPref& player = PlayerPref::Instance();
  std::optional<std::vector<RewardInfo>> prize;
  if (player.SCWeekReward) prize = PrizeOf(player.SCWeekReward->rank);
  // A success that is repeated grants nothing, because the first one reset the waiting reward.
  if (prize) {
    for (const RewardInfo& reward : *prize)
      AppUtils::GrantReward(reward, {.countCollected = true, .reportBalances = true});
    player.SCWeekReward.reset();
    PlayerPref::Save();
  }
  // Tested only after the grant, so the prize is paid even when there is no UI to show it.
  if (!ui) return;
  ui->ShowDialogMail(false);
  if (prize) ui->ShowReward(*prize);
  ui->HideBtnMail();
}

}  // namespace pellora::Network::Extension
