/*
 * Runs the search for an opponent as a chain that starts afresh each time the dialog is enabled.
 * OnEnable resets the cards and starts Search, which waits a random time and then awaits
 * ShowPlayers. That slides the cards in, takes the ladder step out of the saved preferences and
 * hands both players to the level's UI owner.
 */
#include "level_screen/match/dialog_matching_pvp.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "foundation/widgets/animated_dots.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

constexpr float kDotSeconds = 0.3f;
constexpr float kFaceOffSeconds = 0.5f;

/// How far each card reaches past the middle of the screen.
constexpr float kCardOverlap = 30;

/// Until the server has described the account, the player has no country.
PlayerInfo User() {
  const auto& account = RemotePref::Instance().UserInfo;
  PlayerInfo user = account ? PlayerInfo(*account) : PlayerInfo("", "unknown");
  // Replaces whatever name the account carries, so the player reads as "You" on the card and in
  // the match.
  user.name = Localize("You");
  return user;
}

}  // namespace

void DialogMatchingPvp::OnEnable() {
  me->SetActive(false);
  opp->SetActive(false);
  ParkPlayers();

  searching->SetActive(true);
  txtSearching->SetActive(true);
  StartRoutine(AnimateDots(txtSearching, Localize("Searching for Opponent"), kDotSeconds));
  StartRoutine(Search());
}

void DialogMatchingPvp::ParkPlayers() {
  // Tweens left from an earlier showing would go on moving what is placed below, so they end
  // first.
  tween::KillAll(vs);
  tween::KillAll(me);
  tween::KillAll(opp);
  vs->SetActive(false);
  vs->SetScale(0);

  // Half the screen plus half a card: 1080 and 360 give 720, where a card's inner edge just meets
  // the screen's edge.
  const float outside = (object().Size().x + me->object().Size().x) / 2;
  me->object().anchoredPosition.x = -outside;
  opp->object().anchoredPosition.x = outside;
}

Routine DialogMatchingPvp::Search() {
  const auto& model = RemoteConfigManager::Instance().FrogEventDataModel;
  const int seconds = SharedRandom().Range(model.minTimeMatching, model.maxTimeMatching);
  log::Info("time: {}", seconds);
  co_await Seconds(static_cast<float>(seconds));

  searching->SetActive(false);
  txtSearching->SetActive(false);
  co_await ShowPlayers();
}

Routine DialogMatchingPvp::ShowPlayers() {
  const PlayerInfo user = User();
  // Drawn once and passed on to ShowGame, so that the match has the same opponent as the card.
  const PlayerInfo bot = PlayerInfo::Random();
  me->SetPlayerInfo(user);
  opp->SetPlayerInfo(bot);
  me->SetActive(true);
  opp->SetActive(true);
  vs->SetActive(true);

  // A card 360 wide rests 150 from the middle, so the left one spans -330 to 30 and the right one
  // -30 to 330.
  const float rest = me->object().Size().x / 2 - kCardOverlap;
  tween::AnchorMoveX(me, -rest, animationTime).SetEase(ease);
  tween::AnchorMoveX(opp, rest, animationTime).SetEase(ease);
  tween::Scale(vs, 1, animationTime).SetEase(ease);
  reward_effects::PlaySound("sounds/match_found");

  // A match that is not brought to its end leaves the player at the foot of the ladder.
  PlayerPref& player = PlayerPref::Instance();
  // The old step lives on in this local: from step 3, zero is saved and 3 goes to ShowGame. Saving
  // comes before the wait, so quitting during the face-off counts as well.
  const int step = std::exchange(player.CurrentFrogIndex, 0);
  player.Save();

  co_await Seconds(animationTime + kFaceOffSeconds);
  if (LevelUiOwner* owner = LevelUiOwner::Find()) owner->ShowGame(std::nullopt, user, bot, step);
}

}  // namespace pellora
