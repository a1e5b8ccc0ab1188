#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "level_screen/booster_button.h"
#include "level_screen/game_over_type.h"
#include "puzzle/play/level_controller.h"
#include "state/player_info.h"

namespace pellora {

class ComputerAI;
class Profile;
class PvpScorePanel;

/// The level screen: plays a normal level, a daily puzzle or a match, and hands its end over to the
/// result and loss dialogs. It also plays in a scene that has no UI owner.
class LevelGui : public Component {
 public:
  /// The newest one that has been shown.
  static inline Handle<LevelGui> Instance;

  LevelProperty levelProperty;

  /// The date of the last daily puzzle. A normal level clears it; a match does not.
  std::optional<Date> daily;

  /// The level has been won, or the match has ended.
  bool gameCompleted = false;

  /// From 0 up, a normal start plays this level in place of the player's.
  int testLevel = -1;

  Handle<LevelController> levelController;
  Handle<PvpScorePanel> score;
  Handle<ComputerAI> computer;

  // Starting (level_gui.cpp). A level that cannot be played costs nothing, and returns home.

  /// The next normal level.
  void NewGame(bool startAnim);
  void NewGame(Date date);
  void NewGame(const PlayerInfo& p1, const PlayerInfo& p2, int step);

  /// Brings in the screen and the board of a level that has been started.
  void StartAnim();

  void Restart();

  // Ending (level_gui.cpp). A level is lost once for each play-on, and ends once.

  void ShowGameOver(GameOverType type);

  /// Continues a lost level. `coinUse` makes the next play-on dearer.
  void PlayOn(GameOverType type, bool coinUse);

  /// Records the win.
  void OnCompleted(int goldenTileCollected);

  /// Clears the screen and opens the result.
  void ShowGameCompleted();

  /// The player is on the way home: whatever lands or runs out from now on neither wins nor loses.
  void Abandon();

  /// Being played, or lost and waiting for the player's choice.
  bool IsUnderWay() const { return phase_ == Phase::Playing || phase_ == Phase::Lost; }
  bool IsLost() const { return phase_ == Phase::Lost; }

  // Boosters (level_gui_boosters.cpp)

  void SuperUndo();
  void Undo();
  void Shuffle();

  /// The whole seconds that the clock shows for `seconds`, within 0 and the most that a clock
  /// shows. Halves of a second round to the even one.
  static std::int64_t ClockSeconds(float seconds);

  /// "02:05", of `ClockSeconds`.
  static std::string FormatTime(float seconds);

  /// Fades in the background of the player's theme.
  void ValidateTheme();

  // For looking through the content

  /// Plays the next layout alone, on a bare screen.
  void TestBoard();
  void NextTheme();

 private:
  enum class Phase { Idle, Unplayable, Playing, Lost, Ending };

  void Build() override;
  void Awake() override;
  void Update() override;
  void OnDisable() override { Abandon(); }

  bool IsMatch() const { return levelProperty.playType == PlayType::PvP; }
  void SetPhase(Phase phase);

  void NewGame(LevelProperty level, int step);
  void CheckTileAvailable();
  void CountTry();
  void EnableBot();
  void ReturnFromUnplayable();
  void BoardChanged(int index, int count);
  void RunClock();
  int PlayOnPrice(GameOverType type) const;
  void LogLoss(GameOverType type) const;
  /// A win and its prizes reach the disk together, before any of it is presented.
  void SaveOutcome();
  void ShowResult();
  void OnDisconnect();

  /// Takes the booster from the player's own, or else for coins, if `act` says that it acted.
  /// False when the player has neither.
  bool TryBooster(BoosterButton::BoosterType type, const std::function<bool()>& act);
  int ShuffleRate() const;
  bool ShuffleBoard(int rate);
  void WatchAdForShuffle(int rate);

  // Looks (level_gui_view.cpp and level_gui_motion.cpp)

  void BuildTopBar(Object& area);
  void BuildMatchBar(Object& area);
  void BuildBoosters(Object& area);
  void ResetGui();
  void ShowTime();
  void ShowProgress(int index);
  void ShowGoldenCount(Tile* tile, int collected, int count);
  void FadeInBackground(Sprite picture);
  void BringInBars();
  void FadeOutScreen();
  Tween SlideBoosters(bool in);
  float HeightBelowScreen(const Object& button) const;

  /// The safe area, less the room for the banner.
  Handle<Object> canvas;
  Handle<Image> background;
  Handle<Object> fxContainer;
  Handle<Object> topPannel;
  Handle<Text> nameText;
  Handle<Object> btnSetting;
  Handle<Object> goldenUI;
  Handle<Text> goldenText;
  Handle<Object> goldenTile;
  Handle<Object> paging;
  Handle<Image> activePage;
  Handle<Object> time;
  Handle<Text> timeText;
  Handle<Text> pvpTime;
  Handle<Profile> myProfile;
  Handle<Profile> opProfile;
  Handle<Object> btnSuperUndo;
  Handle<Object> btnUndo;
  Handle<Object> btnShuffle;
  /// What fades in at each start.
  std::vector<Handle<Object>> fade;
  /// Keeps fingers off the screen unless the level is being played.
  Handle<Object> shield_;
  /// The level's own bar and the match's cards, which make way for the home top bar when a dialog
  /// shows that over the level.
  Handle<Object> topRow_;

  /// Where the booster buttons rest.
  float superUndoY = 0;
  float undoY = 0;
  float shuffleY = 0;

  Tween barMotion_;
  Tween boosterMotion_;
  Tween progressMotion_;
  Tween pendingEnd_;

  Phase phase_ = Phase::Idle;
  int boardIndex = 0;
  int playOnCount = 0;
  /// Over all levels: it chooses the next shuffle's rate.
  int shuffleCount = 0;

  PlayerInfo player1;
  PlayerInfo player2;
  int stepIndex = 0;

  // In seconds.
  float duration = 0;
  float boardTime = 0;
  float playTime = 0;
  bool timerOn = false;

  /// The saved level for which the tile kinds were chosen.
  int lastLevel = -1;
  std::vector<int> requireTiles;
  std::vector<int> optionalTiles;

  /// The layout of the next `TestBoard`, and the theme of the next `NextTheme`.
  int bid = 400;
  int tid = 0;
};

}  // namespace pellora
