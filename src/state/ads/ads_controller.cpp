/*
 * Checks purchase, placement, time and level before handing an ad to `AdsManager`. `Start` records
 * the level and the time from which the level gate and the interval count, so the first
 * interstitial of a session has to wait out the interval as well.
 */
#include "state/ads/ads_controller.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "state/ads/ads_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

const Velkin::Model::InterstitialModel& Gates() {
  return RemoteConfigManager::Instance().InterstitialModel;
}

}  // namespace

void AdsController::Awake() {
  if (Instance) Instance->object().Destroy();
  Instance = *this;
  object().KeepAcrossScenes();
}

void AdsController::Start() {
  progressAtSessionStart = PlayerPref::Instance().Level;
  UpdateLastShow();
}

void AdsController::UpdateLastShow() { lastShow = WallClock().Now(); }

void AdsController::ShowInter(int type, bool ignoreCondition) {
  if (!AdsManager::Instance || PlayerPref::Instance().NoAdsPurchased) return;
  if (!Gates().HasType(type)) return;
  if (WallClock().Now() - lastShow < Gates().interval * kMsPerSecond) return;
  if (!ignoreCondition && !HasPlayedEnough()) return;
  AdsManager::Instance->ShowInterstitial(type, *this, [this](AdResult result) {
    // An ad that fails leaves `lastShow` alone, so the next request need not wait anew.
    if (result == AdResult::Success) UpdateLastShow();
  });
}

bool AdsController::HasPlayedEnough() const {
  const int level = PlayerPref::Instance().Level;
  if (level < Gates().FirstInterLevel) return false;
  const std::vector<int>& byLaunch = Gates().doNotShowInterUntilPlayNLevelBySessions;
  if (byLaunch.empty()) return true;
  // Launches past the end of the list use its last entry: with {3, 1}, the first launch asks for
  // three levels gained in the session and later ones for one.
  const int launch =
      std::clamp(RemotePref::Instance().LaunchCount, 1, static_cast<int>(byLaunch.size()));
  return level - progressAtSessionStart >= byLaunch[launch - 1];
}

bool AdsController::AllowsBanner() const {
  const PlayerPref& player = PlayerPref::Instance();
  return !player.NoAdsPurchased && player.Level >= Gates().FirstBannerLevel;
}

void AdsController::ShowBanner(bool visible) {
  if (visible && !AllowsBanner()) return;
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner(visible);
}

}  // namespace pellora
