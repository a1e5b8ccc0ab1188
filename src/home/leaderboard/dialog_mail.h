#pragma once

#include "engine/rig/rig.h"
#include "foundation/dialog/base_dialog.h"
#include "home/leaderboard/leaderboard_rank.h"

namespace pellora {

/// The letter that brings a week's prize. It only claims: the server client grants the prize, and
/// closes the letter, when the answer comes.
class DialogMail final : public BaseDialog<DialogMail> {
 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { btnClaim->interactable = true; }

  void Claim();

  Handle<Button> btnClaim;
  Handle<LeaderboardRank> rank_;
  Handle<Rig> chest_;
};

}  // namespace pellora
