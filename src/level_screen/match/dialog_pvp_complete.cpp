/*
 * Presents the result of a match in timed steps and then leaves the level. Show stores the scores
 * and fills in the players, and Present dims the screen, counts the scores up, and brings in the
 * slogan and the button. The winner's panel, the skin, the sounds and the outcome reported by
 * GoHome are all worked out from s1 and s2, so these must stay unchanged while the dialog is open.
 */
#include "level_screen/match/dialog_pvp_complete.h"

#include "foundation/constants.h"
#include "foundation/extensions/resource_extension.h"
#include "foundation/extensions/tween_extension.h"
#include "foundation/kit/palette.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/ads/ads_controller.h"
#include "state/audio/audio_manager.h"

namespace pellora {
namespace {

/// Of the dimming, of the count, and then of the winner's growth.
constexpr float kBeatSeconds = 0.3f;
constexpr float kWinnerScale = 1.25f;

// From the moment that the dialog is shown.
constexpr float kSloganAt = 0.5f;
constexpr float kButtonAt = 0.8f;

constexpr float kButtonSeconds = 1;

}  // namespace

void DialogPvpComplete::Awake() {
  btnHome->onClick.Subscribe(*this, [this] { GoHome(); });
}

void DialogPvpComplete::Show(const PlayerInfo& p1, const PlayerInfo& p2, int userScore,
                             int botScore) {
  s1 = userScore;
  s2 = botScore;
  flag1->sprite = ResourceExtension::GetFlag(p1.country);
  flag2->sprite = ResourceExtension::GetFlag(p2.country);
  name1->SetText(p1.name);
  name2->SetText(p2.name);

  // Hidden again on every showing, because an earlier one may have left them visible. After a draw
  // nothing shows the crown, so it has to be hidden here.
  slogan->SetActive(false);
  btnHome->SetActive(false);
  for (const auto& hidden : {particle1, particle2, crown_}) hidden->SetActive(false);
  SetActive(true);
  // Ends a Present still running from an earlier call, which would otherwise bring in the slogan
  // and button at its own times.
  StopAllRoutines();
  StartRoutine(Present());
}

Routine DialogPvpComplete::Present() {
  background->color.a = 0;
  tween::Fade(*background, palette::kDim.a, kBeatSeconds);
  ShowScores();

  co_await Seconds(kSloganAt);
  ShowSlogan();

  // Both moments count from the start, so the second wait is the difference: 0.8 - 0.5 = 0.3
  // seconds.
  co_await Seconds(kButtonAt - kSloganAt);
  reward_effects::PopIn(btnHome, 1, kButtonSeconds).SetEase(Ease::OutBounce);
  co_await reward_effects::ShowFxButton(object(), btnHome->object());
}

void DialogPvpComplete::ShowScores() {
  // The last winner's panel is still enlarged, and this time the other side may win.
  leftPanel->SetScale(1);
  rightPanel->SetScale(1);
  TweenExtension::DOTextInt(*score1, 0, s1, kBeatSeconds);
  TweenExtension::DOTextInt(*score2, 0, s2, kBeatSeconds);
  // A draw has no winner to enlarge or crown.
  if (s1 == s2) return;

  Object& winner = s1 > s2 ? *leftPanel : *rightPanel;
  winner.SetAsLastSibling();
  // The delay equals the length of the count, so the panel grows once the final score is on it.
  tween::Scale(winner, kWinnerScale, kBeatSeconds).SetDelay(kBeatSeconds);
  // The crown keeps its local place, so it sits at the same spot on either panel.
  crown_->SetParent(winner, /*keepWorldPlacement=*/false);
  reward_effects::PopIn(crown_, 1, kBeatSeconds).SetDelay(kBeatSeconds);
}

void DialogPvpComplete::ShowSlogan() {
  slogan->SetActive(true);
  slogan->SetSkin(s1 > s2 ? "YouWin" : s1 < s2 ? "Lose" : "Draw");
  slogan->Play("Appear");
  slogan->Queue("Idle", {.loop = true});

  particle1->SetActive(s1 > s2);
  particle2->SetActive(s1 > s2);
  if (s1 > s2) reward_effects::PlaySound(AudioManager::SFX_LEVEL_COMPLETE);
  if (s1 < s2) reward_effects::PlaySound("sounds/try_again");
}

void DialogPvpComplete::GoHome() {
  if (AdsController::Instance) {
    const bool daily =
        LevelGui::Instance && LevelGui::Instance->levelProperty.playType == PlayType::DailyQuest;
    AdsController::Instance->ShowInter(AdsType::DIALOG_PVP_CONTINUE, /*ignoreCondition=*/daily);
  }
  SetActive(false);

  LevelUiOwner* const owner = LevelUiOwner::Find();
  if (!owner) return;
  // Picks the method that reports the outcome: 12 to 9 gives ShowPvpWin, 9 to 9 gives ShowPvpDraw.
  // It is bound to the owner and handed to HideGame as a callback.
  const auto showOutcome = s1 > s2   ? &LevelUiOwner::ShowPvpWin
                           : s1 < s2 ? &LevelUiOwner::ShowPvpLose
                                     : &LevelUiOwner::ShowPvpDraw;
  owner->HideGame(/*showInter=*/true, std::bind_front(showOutcome, owner));
}

}  // namespace pellora
