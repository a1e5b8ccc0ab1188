#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

class BtnFrog;
class BtnWinStreak;
class GoldenTileQuestUI;
struct SocialResult;

/// The page with the Play button and the buttons of the features.
///
/// Every arrival here runs a chain: the golden tiles of the last level go to their quest, the other
/// rewards won away from home are presented, and last the piggy bank may offer itself.
class HomePage : public Component {
 public:
  /// The first one.
  static inline Handle<HomePage> Instance;

  Handle<GoldenTileQuestUI> goldenTileQuest;

  /// Starts the arrival chain, in place of one that is still waiting to begin. It belongs to the
  /// `GUIManager`, and runs on when a return from a level leads past this page to the decoration.
  void BeginArrival();

  /// The end of the arrival chain: decides whether the piggy bank opens.
  void OnReady();

  /// Shows how full the piggy bank is.
  void UpdateSafe();

  void HideBtnMail() { BtnMail->SetActive(false); }

  /// Whether today's limit of paid shares, or of paid invites, is still open.
  static bool CanReceivedLiveAfterShareFB();
  static bool CanReceivedCoinAfterInviteFB();

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void ShowOpenFeatures();
  void ShowGoldenQuestIfOpen();
  void UpdateLevelLabel();
  void Play();

  Routine SetupUserInfo();
  void CollectGoldenTile();
  void SaveGoldenQuestRewardToPreference();
  void OnDialogRewardCompleted();
  void OnGoldenTileProcessBarCompleted();
  void CheckPaintTutorial();
  void PresentPendingRewards();

  void Share();
  void Invite();
  void OnShared(const SocialResult& result);
  void OnInvited(const SocialResult& result);

  void BuildDebugPanel();
  void OnBtnIncreaseLifePressed();
  void OnBtnDecreaseLifePressed();
  void OnBtnIncreaseLevelPressed();
  void OnBtnDecreaseLevelPressed();
  void OnBtnTestGoldenTileQuestPressed(int tiles);
  void OnBtnInfinityLivePressed(int seconds);
  void OnBtnIncreaseGemPressed();

  Handle<Button> BtnPlay;
  Handle<Button> BtnRemoveAd;
  Handle<Button> BtnGoldReserve;
  Handle<Button> BtnLucky;
  Handle<Button> BtnLeaderboard;
  Handle<Button> BtnShare;
  Handle<Button> BtnInvite;
  Handle<Button> BtnMail;
  Handle<Text> TxtGoldReverse;
  Handle<Rig> safeSkeleton;
  Handle<Object> bodyContent;
  Handle<Object> DEBUG;
  Handle<BtnWinStreak> btnWinStreak;
  Handle<BtnFrog> btnFrog;
  Handle<Text> TxtLevel;

  bool firstSetup = false;

  /// Set while `goldenTiles` are on their way to the quest's bar.
  bool isProcessGoldenReward = false;
  int goldenTiles = 0;

  bool sessionStart = true;

  /// Arrivals at which the piggy bank could have been broken.
  int piggyRequest = 0;

  RoutineHandle arrival_;

  /// As of the last frame, so that `HideBtnMail` is not undone while the same prize is held.
  bool prizeHeld_ = false;
};

}  // namespace pellora
