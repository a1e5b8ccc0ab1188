#pragma once

#include "engine/scene/component.h"
#include "level_screen/level_ui_owner.h"

namespace engine {
class PagedView;
}

namespace pellora {

class DialogComplete;
class DialogDailyComplete;
class DialogFortunePath;
class DialogGameOver;
class DialogGoldenQuestReward;
class DialogMatchingPvp;
class DialogOpenChest;
class DialogOpenPvpChest;
class DialogPurchaseConfirm;
class DialogPvpComplete;
class DialogRateUs;
class DialogReward;
class DialogShuffleAds;
class DialogUpdateVersion;
class FrogEventPanel;
class HomePage;
class TutorialManager;
class UserInfoUI;

/// Opens and closes the screens of the home scene for everybody else, and moves the player between
/// the home pages and the level screen. It builds none of them: `BuildHomeScene` sets every field.
class GUIManager final : public Component, public LevelUiOwner {
 public:
  /// The first one.
  static inline Handle<GUIManager> Instance;

  Handle<PagedView> scrolPagedRect;
  Handle<Object> dialogSetting;
  Handle<Object> dialogIAP;
  Handle<Object> dialogEarnDiamond;
  Handle<Object> dialogMoreLives;
  Handle<Object> dialogGoldReserve;
  Handle<Object> dialogQuitGame;
  Handle<Object> dialogGiveUp;
  Handle<Object> dialogPurchaseConfirm;
  Handle<Object> luckyGroup;
  Handle<Object> dialogLeaderboard;
  Handle<Object> dialogGiftCode;
  Handle<Object> dialogClearData;
  Handle<Object> dialogWeekScoreInfo;
  Handle<Object> dialogMail;
  Handle<UserInfoUI> userInfoUI;
  Handle<DialogReward> dialogReward;
  Handle<LevelGui> Game;
  Handle<DialogComplete> dialogComplete;
  Handle<DialogPvpComplete> dialogPvpComplete;
  Handle<DialogDailyComplete> dialogDailyComplete;
  Handle<DialogGameOver> dialogGameOver;
  Handle<DialogGoldenQuestReward> dialogGoldenQuestReward;
  Handle<TutorialManager> tutorialManager;
  Handle<DialogFortunePath> dialogFortunePath;
  Handle<DialogOpenChest> dialogOpenChest;
  Handle<DialogOpenPvpChest> dialogOpenPvpChest;
  Handle<DialogShuffleAds> dialogShuffleAds;
  Handle<DialogRateUs> dialogRateUs;
  Handle<FrogEventPanel> frogEventPanel;
  Handle<DialogPurchaseConfirm> dialogDisconnect;
  Handle<DialogMatchingPvp> dialogMatchingPvp;
  Handle<DialogUpdateVersion> dialogUpdateVersion;
  Handle<HomePage> homePage;

  Handle<Object> dialogWeekScore;

  /// Holds the top bar's place in the drawing order while a dialog has borrowed it.
  Handle<Object> topBarLayer;
  Handle<Object> effectsLayer;

  // Between home and a level

  void ShowGame(std::optional<Date> dateTime = {}, std::optional<PlayerInfo> p1 = {},
                std::optional<PlayerInfo> p2 = {}, int stepIndex = 0) override;
  void HideGame(bool showInter, Action cloudClosed = {}, Action cloudOpen = {}) override;
  LevelGui& LevelScreen() const override { return *Game; }

  /// A `PageIndex`.
  int GetCurrentPage() const;

  // The top bar

  void ShowUserInfo() override;
  void HideUserInfo() override;
  bool IsUserInfoShown() const override;
  void ShowDiamondAndSetting();
  void HideDiamondAndSetting();
  void LendTopBar(Object& dialog) override;
  void ReturnTopBar() override;
  void ChangeImageHeart() override;
  void UpdateLifeClock(std::int64_t milliseconds) override;
  void FullLife() override;
  Tween UpdateCoin(int val, float time = 0) override;
  Tween UpdateDiamond(int val) override;

  void ShowToast(const std::string& message) override;
  Vec2 PositionOf(RewardTarget target) const override;
  Vec2 CollectionPagePosition() const override;
  Object& EffectsLayer() const override { return *effectsLayer; }

  // Settings and notices

  void ShowDialogSetting() override;
  void HideDialogSetting() override;
  void ShowDialogClearData();
  void ShowDialogGiftCode();

  /// Counts the prompt, and saves.
  void ShowDialogRateUs() override;
  void ShowUpdateVersion();
  void ShowDialogDisconnect(Action onHide) override;

  // The shop and the piggy bank

  /// Opens the shop, under a top bar that shows only lives and coins.
  void ShowDialogIAP() override;
  void HideDialogIAP() override;
  void ShowPurchaseConfirm(Action onHide);

  /// Does nothing while the frog ladder is open.
  void ShowDialogGoldReserve();

  // Leaderboards

  void ShowDialogLeaderboard();
  void ShowDialogWeekScore();
  void ShowWeekScoreInfo();
  void ShowDialogMail(bool isShow) override;
  void HideBtnMail() override;

  // Running short, and losing

  void ShowDialogMoreLives(std::optional<Date> dateTime = {}) override;
  void ShowDialogEarnDiamond();
  void ShowDialogShuffleAds(Action onComplete) override;
  void HideDialogShuffleAds() override;
  void ShowGameOver(GameOverType type, int price, int collectedGoldenTiles,
                    PlayType playType) override;
  void HideGameOver() override;
  void ShowDialogGiveUp(int collectedGoldenTiles, PlayType dailyQuest) override;
  void HideGiveUp() override;
  void ShowDialogQuitGame(int collectedGoldenTile, PlayType playType) override;

  // Events

  void ShowFortunePath(bool v);
  void ShowLucky();
  void ShowGoldenQuestReward();
  void ShowFrogEventPanel();
  void HideFrogEventPanel();
  void ShowMatchingPvp();
  void HideMatchingPvp();

  /// Closes whatever was open over the match, and shows its result.
  void ShowDialogPvpComplete(const PlayerInfo& p1, const PlayerInfo& p2, int score1,
                             int score2) override;
  void ShowPvpWin() override;
  void ShowPvpLose() override;
  void ShowPvpDraw() override;

  // Rewards

  /// Presents rewards that have been granted already.
  void ShowReward(const std::vector<RewardInfo>& rewardInfos) override;
  void HideReward();

  void GrantWin(const LevelProperty& levelProperty) override;
  void ShowDialogComplete(const LevelProperty& levelProperty) override;
  void HideDialogComplete() override;

  /// These grant the rewards, then open the chest.
  void ShowOpenChest(const std::string& skinId, const std::vector<RewardInfo>& rewardInfos,
                     Action action = {});
  void ShowOpenChestWithVideo(const std::string& skinId, const std::vector<RewardInfo>& rewardInfos,
                              Action action = {}) override;
  void ShowOpenPvpChest(const std::vector<RewardInfo>& rewardInfos);

  /// Presents what was won away from home; false when there is nothing to present.
  bool CheckIfRewardsAvailable();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  /// Keeps the whole reference rectangle in view, whatever the shape of the screen.
  void ScaleCanvas();

  void LeaveHomePages(bool keepPage);
  void ReturnToHomePages();

  /// A level goes on behind its dialogs, so any of them may be open when it ends.
  void CloseDialogsOverLevel();

  /// What these grant is shown again on arriving home. It is for the caller to save.
  void GrantAwayFromHome(const std::vector<RewardInfo>& rewardInfos);
  void GrantLevelWin();

  /// The screen size that the canvas was last scaled for.
  Vec2 resolution;

  /// A chest away from home held infinity life, which has yet to be seen flying to the heart.
  bool wonInfinityLife_ = false;

  /// A level's win has been granted, and its result has yet to be shown.
  bool winGranted_ = false;
};

}  // namespace pellora
