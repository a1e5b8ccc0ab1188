/*
 * Shows a rank as a medal or a number by switching between two children that fill the same space.
 */
#include "home/leaderboard/leaderboard_rank.h"

#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/kit.h"

namespace pellora {

void LeaderboardRank::Build() {
  medal = kit::Picture(object(), "medal", "", Stretched());
  rankNo = kit::Caption(object(), "rankNo", {.fontSize = object().Size().y * 0.48f});
  rankNo->object().Place(Stretched());
  rankNo->style.minSize = 14;
}

void LeaderboardRank::SetupRankAndMedal(int rank) {
  medal->SetActive(IsOnPodium(rank));
  rankNo->SetActive(!IsOnPodium(rank));
  if (IsOnPodium(rank)) medal->sprite = ResourceExtension::GetRankMedal(rank);
  // Written for podium ranks too, though hidden there; 0 or less reads "-".
  rankNo->SetText(rank >= 1 ? std::to_string(rank) : "-");
}

}  // namespace pellora
