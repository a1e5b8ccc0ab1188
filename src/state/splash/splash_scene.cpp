/*
 * Runs the start-up screen: it reports the app's activation, starts Firebase and the dotted
 * loading text, then loads the home scene while a bar fills. The home scene is held back until the
 * bar's time has passed and the load is ready, and the cloud's callback then lets it in. Returning
 * from a pause reports the activation again.
 */
#include "state/splash/splash_scene.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "engine/ui/debug_console.h"
#include "foundation/constants.h"
#include "foundation/widgets/animated_dots.h"
#include "foundation/widgets/cloud.h"
#include "platform/social/social_network.h"
#include "state/config/firebase_manager.h"

namespace pellora {
namespace {

constexpr int kFrameRate = 60;
constexpr float kTitleRise = 60;
constexpr float kTitleBobSeconds = 1;
constexpr float kLoadDelay = 0.01f;
constexpr float kSecondsPerDot = 0.3f;

void ReportActivation() {
  auto* const social = FindService<SocialNetwork>();
  if (!social) return;
  // Checked each time, because this runs at start-up and again on every resume.
  if (!social->IsInitialized()) social->Init();
  social->ActivateApp();
}

}  // namespace

void SplashScene::Awake() {
  Stage& stage = Stage::Current();
  stage.targetFrameRate = kFrameRate;
  inGameDebugConsole = stage.Find(DebugConsole::kPanelName);
  if (inGameDebugConsole) inGameDebugConsole->SetActive(false);

  ReportActivation();
  FirebaseManager::InitFirebase();
  textRoutine_ = StartRoutine(AnimateDots(textLoading, Localize("Loading"), kSecondsPerDot));
  StartRoutine(LoadHome());
}

void SplashScene::OnApplicationPause(bool paused) {
  if (!paused) ReportActivation();
}

Routine SplashScene::LoadHome() {
  tween::AnchorMoveY(title, title->anchoredPosition.y + kTitleRise, kTitleBobSeconds)
      .SetLoops(kForever)
      .SetEase(titleCurve);
  co_await Seconds(kLoadDelay);

  const std::shared_ptr<SceneLoad> load = Stage::Current().LoadScene(SceneIndex::Home);
  // Without this the home scene could take over before the bar is full and the cloud has called
  // back.
  load->allowSceneActivation = false;
  while (countTime < minLoadingSeconds) {
    // With the default of 1 second, a `countTime` of 0.25 fills a quarter of the bar. The last
    // frame may overshoot, hence the cap at 1.
    countTime += DeltaTime();
    loadingBar->fillAmount = std::min(countTime / minLoadingSeconds, 1.0f);
    co_await NextFrame();
  }

  while (load->progress < SceneLoad::kReady) co_await NextFrame();
  Cloud::Instance->Show(*this, [this, load] {
    load->allowSceneActivation = true;
    textRoutine_.Stop();
  });
}

}  // namespace pellora
