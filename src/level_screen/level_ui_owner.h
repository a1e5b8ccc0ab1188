#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "level_screen/game_over_type.h"
#include "puzzle/rules/level_property.h"
#include "state/models/reward_info.h"
#include "state/player_info.h"
#include "state/ui_owner.h"

namespace pellora {

class LevelGui;

/// What the level screen and its dialogs need of the owner of the home scene's screens.
class LevelUiOwner : public UiOwner {
 public:
  /// Null in scenes that have none, such as the recording scenes.
  static LevelUiOwner* Find() { return dynamic_cast<LevelUiOwner*>(UiOwner::Find()); }

  virtual LevelGui& LevelScreen() const = 0;

  /// Enters a level behind the cloud: the daily puzzle of `dateTime`, else a match of both players
  /// at step `stepIndex` of the frog ladder, else the next normal level.
  virtual void ShowGame(std::optional<Date> dateTime = {}, std::optional<PlayerInfo> p1 = {},
                        std::optional<PlayerInfo> p2 = {}, int stepIndex = 0) = 0;

  /// Returns home behind the cloud.
  virtual void HideGame(bool showInter, Action cloudClosed = {}, Action cloudOpen = {}) = 0;

  // During a level

  virtual void ShowDialogSetting() = 0;
  virtual void HideDialogSetting() = 0;
  virtual void ShowDialogIAP() = 0;
  virtual void HideDialogIAP() = 0;
  virtual void ShowDialogShuffleAds(Action onComplete) = 0;
  virtual void HideDialogShuffleAds() = 0;
  virtual void ShowDialogDisconnect(Action onHide) = 0;

  // After a loss

  virtual void ShowGameOver(GameOverType type, int price, int collectedGoldenTiles,
                            PlayType playType) = 0;
  virtual void HideGameOver() = 0;
  virtual void ShowDialogGiveUp(int collectedGoldenTiles, PlayType dailyQuest) = 0;
  virtual void HideGiveUp() = 0;
  virtual void ShowDialogQuitGame(int collectedGoldenTile, PlayType playType) = 0;

  /// Offers lives for the daily puzzle of `dateTime`, or else for the next normal level.
  virtual void ShowDialogMoreLives(std::optional<Date> dateTime = {}) = 0;

  // After a win

  /// Grants all that the win of a level or a match has earned, in one save with whatever the caller
  /// has changed. Nothing is shown yet.
  virtual void GrantWin(const LevelProperty& levelProperty) = 0;

  /// Opens the result dialog, and first grants the win if that has not been done.
  virtual void ShowDialogComplete(const LevelProperty& levelProperty) = 0;
  virtual void HideDialogComplete() = 0;

  /// Grants the rewards, then opens the chest with the offer to double them.
  virtual void ShowOpenChestWithVideo(const std::string& skinId,
                                      const std::vector<RewardInfo>& rewardInfos,
                                      Action action = {}) = 0;
  virtual void ShowDialogRateUs() = 0;

  // After a match

  virtual void ShowDialogPvpComplete(const PlayerInfo& p1, const PlayerInfo& p2, int score1,
                                     int score2) = 0;

  /// These open the frog ladder, which plays the outcome.
  virtual void ShowPvpWin() = 0;
  virtual void ShowPvpLose() = 0;
  virtual void ShowPvpDraw() = 0;

  // The top bar

  virtual void ShowUserInfo() = 0;
  virtual void HideUserInfo() = 0;
  virtual bool IsUserInfoShown() const = 0;

  /// Makes the top bar the first child of `dialog`, which must fill the screen, so that rewards
  /// can be seen to reach it.
  virtual void LendTopBar(Object& dialog) = 0;

  /// Puts the top bar back in its own place in the drawing order. Harmless when it is there.
  virtual void ReturnTopBar() = 0;

  /// In world space: where new themes and tiles fly, the collection page, wherever the paged view
  /// has it now.
  virtual Vec2 CollectionPagePosition() const = 0;

  /// The parent for effects that play in front of every screen.
  virtual Object& EffectsLayer() const = 0;

 protected:
  ~LevelUiOwner() = default;
};

}  // namespace pellora
