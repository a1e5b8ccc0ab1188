/*
 * Walks through the costs of leaving a level, one page at a time. Begin picks the first page and
 * keeps the tile count that TurnPage reads later, so it has to run first. No page index is stored:
 * Open leaves one page active, and TurnPage tells from the active page where it stands.
 */
#include "level_screen/loss/loss_warnings.h"

#include "engine/text/localization.h"
#include "level_screen/streak/fortune_track.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kPopDelay = 0.2f;
constexpr float kPopSeconds = 0.5f;

}  // namespace

void LossWarnings::Begin(int goldenTiles, PlayType playType) {
  // Zero stands for PvP too, so neither Begin nor a later TurnPage reaches the golden page there.
  collectedGoldenTiles = playType == PlayType::PvP ? 0 : goldenTiles;
  const bool streakAtStake = playType == PlayType::Normal && AppUtils::WinStreakEnable() &&
                             GameController::Instance->CurrentWinStreak > 0;
  if (streakAtStake) return ShowFortune();
  if (collectedGoldenTiles > 0) return ShowGolden();
  ShowHeart();
}

bool LossWarnings::TurnPage() {
  if (heart->ActiveSelf()) return false;
  // With a streak and 5 tiles the order is fortune, golden, heart. With a streak and 0 tiles the
  // golden page is passed over.
  if (fortune->ActiveSelf() && collectedGoldenTiles > 0) {
    ShowGolden();
  } else {
    ShowHeart();
  }
  return true;
}

void LossWarnings::ShowFortune() {
  Open(*fortune, "You will lose fortune process");
  track->Show(GameController::Instance->CurrentWinStreak);
}

void LossWarnings::ShowGolden() {
  Open(*golden, "You will lose collected golden tiles!");
  goldenCount->SetText("-" + std::to_string(collectedGoldenTiles));
  PopIn(*golden);
}

void LossWarnings::ShowHeart() {
  Open(*heart, "You will lose 1 life!");
  PopIn(*heart);
}

void LossWarnings::Open(Object& page, const char* warning) {
  for (const auto& each : {fortune, golden, heart}) each->SetActive(each == &page);
  hint->SetText(Localize(warning));
}

void LossWarnings::PopIn(Object& page) {
  // Shrunk at once, since the tween starts after a delay and the page would show at full size
  // until then.
  page.SetScale(0);
  pop_.Kill();
  pop_ = tween::Scale(page, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kPopDelay);
}

void ForfeitWinStreak() {
  GameController::Instance->CurrentWinStreak = 0;
  PlayerPref::Instance().CurrentWinStreak = 0;
}

}  // namespace pellora
