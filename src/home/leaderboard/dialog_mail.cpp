/*
 * Shows the player's rank for the week with the chest it earned, and sends the claim. The rank
 * comes from the stored SCWeekReward each time the letter opens, and decides the medal and the
 * chest's skin. Claiming sends a request and then waits with the button disabled.
 */
#include "home/leaderboard/dialog_mail.h"

#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/leaderboard/leaderboard_item.h"
#include "home/settings/server_gate.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void DialogMail::Build() {
  Object& panel = BuildFrame({.title = "Weekly Prize", .size = {600, 820}});
  kit::Halo(panel, "halo", {0, 130}, 440);
  Object& letter = kit::Picture(panel, "letter", "leaderboard/letter", {.at = {-30, 140}}).object();
  kit::Caption(letter, "heading", {.text = "Your rank", .at = {0, 124}, .size = {200, 44}});
  rank_ = letter.AddChild("rank", {.at = {0, 42}, .size = {124, 124}}).Add<LeaderboardRank>();
  chest_ = panel.AddChild("chest", {.at = {148, 26}, .size = {187, 170}}).Add<Rig>("rigs/chest");
  chest_->Play("Idle", {.loop = true});
  kit::Sparkle(panel.AddChild("sparkle", {.at = {0, 140}}), {440, 320});
  kit::Body(panel, "message",
            {.text = "Congratulations! Your win streak has earned you a prize.",
             .at = {0, -146},
             .size = {490, 96}});
  btnClaim = kit::Button(panel, "btnClaim", {.label = "Claim", .at = {0, -280}});
}

void DialogMail::Awake() {
  BaseDialog::Awake();
  btnClaim->onClick.Subscribe(*this, [this] { Claim(); });
}

void DialogMail::OnEnable() {
  BaseDialog::OnEnable();
  // With no reward stored, a default SCWeekReward supplies the rank, so the letter can still open.
  const int rank = PlayerPref::Instance().SCWeekReward.value_or(SCWeekReward()).rank;
  rank_->SetupRankAndMedal(rank);
  // A null skin means this rank has no chest, so the rig is hidden.
  const char* const skin = LeaderboardItem::ChestSkinOf(rank);
  chest_->SetActive(skin != nullptr);
  if (skin) chest_->SetSkin(skin);
}

void DialogMail::Claim() {
  if (!RequireServer()) return Hide();
  // Stops a second tap from sending the claim again; OnDisable turns it back on for the next
  // opening.
  btnClaim->interactable = false;
  ConnectionManager::Instance->Send(CSWeekRewardGift{});
}

}  // namespace pellora
