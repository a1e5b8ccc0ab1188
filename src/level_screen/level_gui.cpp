// Starting and ending a level, and its clocks.

#include "level_screen/level_gui.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "foundation/extensions/resource_extension.h"
#include "level_screen/count_down_clock.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/player_cards.h"
#include "level_screen/pvp_score_panel.h"
#include "level_screen/theme_cycle.h"
#include "puzzle/play/computer_ai.h"
#include "state/ads/ads_controller.h"
#include "state/ads/ads_manager.h"
#include "state/analytics/analytics_manager.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

// Player numbers as the level controller and the bot use them; the human's points go to the left
// score and the bot's to the right.
constexpr int kHuman = 0;
constexpr int kBot = 1;
constexpr int kPointsPerTriple = 3;

/// Lets the last triple burst before the screen clears.
constexpr float kWinDelay = 0.5f;

constexpr int kTestBoardDifficulty = 4;

void Log(const std::string& event, const EventParameters& parameters) {
  AnalyticsManager::Instance().Log(event, parameters);
}

}  // namespace

void LevelGui::Awake() {
  Instance = this;
  ConnectionManager::SetLevelScreen(*this);
  // The resting heights are read before this code has had a chance to slide the buttons away.
  superUndoY = btnSuperUndo->anchoredPosition.y;
  undoY = btnUndo->anchoredPosition.y;
  shuffleY = btnShuffle->anchoredPosition.y;

  btnSetting->Get<Button>()->onClick.Subscribe(*this, [] {
    // Looked up at each tap, because there may be no owner of the interface at that time.
    if (auto* ui = LevelUiOwner::Find()) ui->ShowDialogSetting();
  });
  btnSuperUndo->Get<Button>()->onClick.Subscribe(*this, [this] { SuperUndo(); });
  btnUndo->Get<Button>()->onClick.Subscribe(*this, [this] { Undo(); });
  btnShuffle->Get<Button>()->onClick.Subscribe(*this, [this] { Shuffle(); });

  LevelController& controller = *levelController;
  controller.OnBoardChanged.Subscribe(*this, std::bind_front(&LevelGui::BoardChanged, this));
  controller.OnCompleted.Subscribe(*this, std::bind_front(&LevelGui::OnCompleted, this));
  controller.OnGoldenTileChanged.Subscribe(*this,
                                           std::bind_front(&LevelGui::ShowGoldenCount, this));
  controller.OnOutOfSpace.Subscribe(*this, [this] { ShowGameOver(GameOverType::OutOfSpace); });

  // In a match, each tile click also goes to the bot through OpponentMove.
  controller.TileClick.Subscribe(*this, [this](Tile&) {
    if (IsMatch()) computer->OpponentMove();
  });
  controller.OnTileCollect = [this](int player, Tile&, TileData&, int place) {
    // Only the tile at place 0 scores, so a triple brings its 3 points once and not once for each
    // tile.
    if (!IsMatch() || !IsUnderWay() || place != 0) return;
    player == kBot ? score->AddRightScore(kPointsPerTriple) : score->AddLeftScore(kPointsPerTriple);
  };
  if (ConnectionManager::Instance) {
    ConnectionManager::Instance->OnDisconnect.Subscribe(*this, [this] { OnDisconnect(); });
  }
}

// Change the phase through this method and not by writing phase_, or the shield falls out of step.
// The shield is up in every phase but Playing.
void LevelGui::SetPhase(Phase phase) {
  phase_ = phase;
  shield_->SetActive(phase != Phase::Playing);
}

void LevelGui::NewGame(bool startAnim) {
  const PlayerPref& player = PlayerPref::Instance();
  background->sprite = SelectedTheme();
  daily.reset();
  // A testLevel of 0 or more overrides the player's own level.
  NewGame(player.GetLevelProperty(testLevel >= 0 ? testLevel : player.Level), 0);
  if (startAnim) StartAnim();
}

// A daily quest keeps its date in daily and has a fixed background instead of the selected theme.
// The start animation is left to the caller.
void LevelGui::NewGame(Date date) {
  background->sprite = ResourceExtension::GetThemeBlur(0);
  daily = date;
  NewGame(PlayerPref::Instance().GetDailyQuest(date), 0);
}

// Sets up a match: both profiles are filled before the common start below, and the step is kept
// for the bot and the reports.
void LevelGui::NewGame(const PlayerInfo& p1, const PlayerInfo& p2, int step) {
  player1 = p1;
  player2 = p2;
  background->sprite = SelectedTheme();
  myProfile->SetPlayer(p1);
  opProfile->SetPlayer(p2);
  NewGame(PlayerPref::Instance().GetPvpQuest(), step);
}

void LevelGui::Restart() {
  // The parameter is taken by value, so levelProperty is copied before the common start moves the
  // copy back into it.
  NewGame(levelProperty, 0);
  StartAnim();
}

// The common end of all the ways to start a level. It first stops whatever the previous game left
// running, then resets the screen, and only then sets up the new level. An unplayable level leaves
// early, before a try is counted or the saved streak is cleared; StartAnim then sends the player
// back.
void LevelGui::NewGame(LevelProperty level, int step) {
  Abandon();
  levelProperty = std::move(level);
  stepIndex = step;
  gameCompleted = false;
  ResetGui();
  if (auto* ui = LevelUiOwner::Find()) {
    ui->HideGameOver();
    ui->HideDialogComplete();
    ui->HideGiveUp();
    ui->HideUserInfo();
  }
  if (!levelController->CanPlay(levelProperty)) {
    levelController->Clear();
    return SetPhase(Phase::Unplayable);
  }

  PlayerPref& player = PlayerPref::Instance();
  // The exchange stores the new level before CheckTileAvailable reads lastLevel. The tile kinds
  // are worked out again only when the player's level has changed.
  if (std::exchange(lastLevel, player.Level) != player.Level) CheckTileAvailable();
  // Has to come before the duration is read and the board is started, since it hands levelProperty
  // to the adjuster.
  CountTry();

  playOnCount = 0;
  playTime = 0;
  timerOn = levelProperty.isTimer;
  // Stays 0 for a level without a timer, and Update runs the clock only above 0.
  duration = timerOn ? static_cast<float>(levelProperty.duration) : 0;
  ShowTime();
  SetPhase(Phase::Playing);
  levelController->StartGame(levelProperty, requireTiles, optionalTiles);
  AudioManager::Instance->OnBgMusic();

  // Closing the game in mid-level ends the streak: only a win writes it back.
  player.CurrentWinStreak = 0;
  PlayerPref::Save();
  if (IsMatch()) EnableBot();
}

// The kinds of the journey's last step passed are required, and those of earlier steps optional.
void LevelGui::CheckTileAvailable() {
  // Adds up the steps' level counts until the sum passes the player's level. With three steps of
  // 10 levels and tile lists A, B and C, level 25 passes the sums 10 and 20 but not 30, so B is
  // required and A optional. A step without a list still counts its levels but leaves both sets as
  // they are.
  requireTiles.clear();
  optionalTiles.clear();
  std::int64_t levels = 0;
  for (const auto& block :
       RemoteConfigManager::Instance().ContentChestDataConfig.contentChestBlocks) {
    for (const auto& step : block.contentChestBlockSteps) {
      levels += step.levelCount;
      if (levels > lastLevel) return;
      if (!step.tileList) continue;
      optionalTiles.insert(optionalTiles.end(), requireTiles.begin(), requireTiles.end());
      requireTiles = *step.tileList;
    }
  }
}

// A match counts no tries. A daily quest counts them by levelId and other levels by level number;
// only the latter go through the adjuster, which is given the number of tries.
void LevelGui::CountTry() {
  PlayerPref& player = PlayerPref::Instance();
  if (IsMatch()) {
    Log("play_pvp_start", {{"stepIndex", stepIndex}});
  } else if (levelProperty.playType == PlayType::DailyQuest) {
    const int tries = player.IncreaseTryCount(levelProperty.levelId);
    Log("play_daily_start", {{"level", levelProperty.levelId}, {"tryCount", tries}});
  } else {
    const int tries = player.IncreaseTryCount(levelProperty.level);
    LevelPropertyUniqTileAdjuster::AdjustLevelProperty(
        levelProperty, player.UniqTileAdjusterConfigDataModel, player.Level, tries);
    Log("play_start", {{"level", levelProperty.level}, {"tryCount", tries}});
  }
}

void LevelGui::EnableBot() {
  const auto& model = RemoteConfigManager::Instance().FrogEventDataModel;
  // Set before Enable, and anew for each match, so that a changed remote configuration reaches the
  // next one.
  computer->tuning = {model.minAITime, model.maxAITime, model.scoreAITime, model.aiDifficults,
                      model.aiShuffleRates};
  computer->Enable(kBot, stepIndex);
}

// Call it after NewGame, which decides whether there is a level to animate at all.
void LevelGui::StartAnim() {
  if (phase_ == Phase::Unplayable) return ReturnFromUnplayable();
  BringInBars();
  levelController->StartAnim();
  AudioManager::Instance->PlayEffect(AudioManager::SFX_LEVEL_START);
}

void LevelGui::ReturnFromUnplayable() {
  // Leaving Unplayable at once keeps a second StartAnim from sending the player back twice.
  SetPhase(Phase::Idle);
  LevelUiOwner* const ui = LevelUiOwner::Find();
  if (!ui) return;
  // In the next frame, once whoever started the level has finished doing so.
  pendingEnd_ = tween::DelayedCall(*this, 0, [ui, match = IsMatch()] {
    // Held in pendingEnd_, so a new game started in the meantime cancels it. For a match that
    // could not be loaded, the player is shown a draw.
    ui->HideGame(
        /*showInter=*/false, [=] { match ? ui->ShowPvpDraw() : void(); },
        [=] { ui->ShowToast(Localize("This level could not be loaded")); });
  });
}

void LevelGui::BoardChanged(int index, int /*count*/) {
  boardIndex = index;
  // The first board is animated by StartAnim of this class, and later ones from here. The cleared
  // board is reported with boardTime, which is therefore set back to 0 only further down.
  if (index > 0) {
    levelController->StartAnim();
    const BoardProperty& cleared = levelProperty.boardProperties[index - 1];
    Log("board_complete",
        {{"id", cleared.id}, {"uniq", cleared.uniqTileCount}, {"playTime", boardTime}});
  }
  const BoardProperty& board = levelProperty.boardProperties[index];
  Log("board_start", {{"id", board.id}, {"uniq", board.uniqTileCount}});
  boardTime = 0;
  ShowProgress(index);
}

void LevelGui::Update() {
  const LevelUiOwner* const ui = LevelUiOwner::Find();
  topRow_->SetActive(!ui || !ui->IsUserInfoShown());

  // Both counters run on during ads and feed the reports. Only the countdown is held.
  boardTime += DeltaTime();
  playTime += DeltaTime();
  // An ad costs the player no time, except in a match, where the opponent plays on.
  const bool heldByAd = AdsManager::IsAdOnScreen() && !IsMatch();
  if (timerOn && duration > 0 && !heldByAd) RunClock();

  // The holder filled while the level was already lost on time, and playing on left it full.
  if (levelController->IsOutOfSpace(kHuman)) ShowGameOver(GameOverType::OutOfSpace);
}

// Takes one frame off the countdown. Once it reaches 0, Update stops calling this method, so the
// choice below is made once, until PlayOn adds time or a new level starts.
void LevelGui::RunClock() {
  duration = std::max(duration - DeltaTime(), 0.0f);
  ShowTime();
  if (duration > 0) return;
  // Time up is the regular end of a match, decided by the score, and not a loss that can be played
  // on from.
  if (IsMatch()) {
    SaveOutcome();
    return ShowGameCompleted();
  }

  // A last tile that was tapped in time wins when it lands.
  if (!levelController->IsLastTileTaken()) ShowGameOver(GameOverType::OutOfTime);
}

// The negated test sends NaN to 0 along with zero and negative times. A time of 308.6 seconds
// rounds to 309, which FormatTime turns into "05:09".
std::int64_t LevelGui::ClockSeconds(float seconds) {
  // Clamped before rounding, which has no whole number to give for a float beyond 64 bits.
  if (!(seconds > 0)) return 0;
  return std::llrint(std::min(seconds, static_cast<float>(CountDownClock::kLongestClockSeconds)));
}

std::string LevelGui::FormatTime(float seconds) {
  return CountDownClock::FormatMinutes(ClockSeconds(seconds));
}

// Reached when the boards are cleared, possibly by the bot after the player has already lost.
// Progress and rewards are settled at once; the result screen follows after a short delay.
void LevelGui::OnCompleted(int goldenTileCollected) {
  if (!IsUnderWay()) return;
  // The bot has cleared the board behind the player's full holder: there is nothing to play on.
  if (auto* ui = LevelUiOwner::Find(); ui && phase_ == Phase::Lost) ui->HideGameOver();
  SetPhase(Phase::Ending);
  // Stops the countdown during the delay, so RunClock can't end the match a second time and save
  // its outcome again.
  duration = 0;

  if (levelProperty.playType == PlayType::Normal) {
    PlayerPref& player = PlayerPref::Instance();
    AddTo(player.CollectedGoldenTile, goldenTileCollected);
    if (AppUtils::WinStreakEnable()) {
      // The live streak in GameController is raised and then copied to the preferences, where the
      // start of the level had put 0. After four wins the save holds 0 during the fifth level and
      // 5 once it is won.
      AddTo(GameController::Instance->CurrentWinStreak, 1);
      player.CurrentWinStreak = GameController::Instance->CurrentWinStreak;
    }
    player.SetLevel(SaturatingSum(player.Level, 1));
  }
  // Comes after the new level and streak are set, because without an owner of the interface this
  // is just a save of the preferences.
  SaveOutcome();

  if (levelProperty.playType == PlayType::DailyQuest) {
    Log("play_complete_daily", {{"level", levelProperty.levelId}, {"playTime", playTime}});
  } else {
    Log("play_complete", {{"level", levelProperty.levelId},
                          {"playTime", playTime},
                          {"golden", goldenTileCollected}});
  }
  pendingEnd_ = tween::DelayedCall(*this, kWinDelay, [this] { ShowGameCompleted(); });
}

void LevelGui::SaveOutcome() {
  // A match has to be won outright: at 12 to 12 nothing is granted.
  if (IsMatch() && score->LeftScore() <= score->RightScore()) return;
  LevelUiOwner* const ui = LevelUiOwner::Find();
  ui ? ui->GrantWin(levelProperty) : PlayerPref::Save();
}

void LevelGui::ShowGameCompleted() {
  // Lets the ending run once for each game; NewGame clears the flag.
  if (std::exchange(gameCompleted, true)) return;
  SetPhase(Phase::Ending);
  timerOn = false;
  computer->Disable();
  AudioManager::Instance->PauseBgMusic();

  if (IsMatch()) {
    const int left = score->LeftScore();
    const int right = score->RightScore();
    // Gives 1 for a win, 0 for a draw and -1 for a loss: 12 to 9 is 1 - 0.
    Log("play_pvp_end", {{"result", (left > right) - (left < right)},
                         {"stepIndex", stepIndex},
                         {"score1", left},
                         {"score2", right}});
  }
  FadeOutScreen();
  // The result waits until the boosters have slid out. Keeping the tween in pendingEnd_ lets
  // Abandon cancel it.
  pendingEnd_ = SlideBoosters(/*in=*/false).OnComplete([this] { ShowResult(); });
}

void LevelGui::ShowResult() {
  // Sent even if there is no interface left to show the result.
  if (!IsMatch() && ConnectionManager::Instance) ConnectionManager::Instance->SendWeekScore();
  LevelUiOwner* const ui = LevelUiOwner::Find();
  if (!ui) return;
  if (IsMatch()) {
    ui->ShowDialogPvpComplete(player1, player2, score->LeftScore(), score->RightScore());
  } else {
    ui->ShowDialogComplete(levelProperty);
  }
}

void LevelGui::ShowGameOver(GameOverType type) {
  // Update calls this in every frame in which the holder is full. The guard lets the first call
  // through and drops the rest, as well as losses after the end.
  if (phase_ != Phase::Playing) return;
  SetPhase(Phase::Lost);
  AudioManager::Instance->PauseBgMusic();
  SlideBoosters(/*in=*/false);
  // In a match the clock runs on behind the dialog, because the opponent is still playing.
  if (!IsMatch()) timerOn = false;
  if (auto* ui = LevelUiOwner::Find()) {
    ui->ShowGameOver(type, PlayOnPrice(type), levelController->CollectedGoldenTiles(),
                     levelProperty.playType);
  }
  LogLoss(type);
}

// The price climbs with each continuation already paid for in this level. With a base of 900, a
// step of 500 and a cap of 1800, it asks 900, then 1400, then 1800 in place of 1900. Lost time and
// lost space have their own steps and caps but share the one count.
int LevelGui::PlayOnPrice(GameOverType type) const {
  const RemoteConfigManager& config = RemoteConfigManager::Instance();
  const auto& model = config.PlayOnModel;
  const bool moreTime = type == GameOverType::OutOfTime;
  const std::int64_t step = moreTime ? model.MoreTimeStepPrice : model.PlayOnStepPrice;
  return std::min(SaturatingSum(config.CoinEconomyModel.ContinuePrice, playOnCount * step),
                  moreTime ? model.MoreTimeMaxPrice : model.PlayOnMaxPrice);
}

// Daily quests and normal levels have their own event for a loss. Other play types write only the
// one about the board, which is written in every case.
void LevelGui::LogLoss(GameOverType type) const {
  const EventParameter level{"level", levelProperty.levelId};
  const EventParameter reason{"type", static_cast<int>(type)};
  const EventParameter played{"playTime", playTime};
  const EventParameter remain{"remain", levelController->RemainTiles()};
  if (levelProperty.playType == PlayType::DailyQuest) {
    Log("play_daily_failed", {level, reason, {"duration", levelProperty.duration}, played, remain});
  } else if (levelProperty.playType == PlayType::Normal) {
    Log("play_failed", {level, {"boardIndex", boardIndex}, reason, played, remain});
  }
  const BoardProperty& board = levelProperty.boardProperties[boardIndex];
  Log("board_over",
      {{"id", board.id}, {"uniq", board.uniqTileCount}, reason, {"playTime", boardTime}, remain});
}

void LevelGui::PlayOn(GameOverType type, bool coinUse) {
  // A choice that comes too late, after the bot has ended the match for instance, finds another
  // phase and does nothing.
  if (phase_ != Phase::Lost) return;
  SetPhase(Phase::Playing);
  // Continuing without coins leaves the next price as it is.
  if (coinUse) ++playOnCount;

  const auto& model = RemoteConfigManager::Instance().PlayOnModel;
  // Added to what is left, which is 0 after the time ran out, so the player gets exactly the
  // configured seconds.
  if (type == GameOverType::OutOfTime) duration += model.MoreTimeInSeconds;
  // A full holder has to be relieved, or the next Update would end the level again. After lost
  // time this is an extra that the configuration may grant.
  if (type == GameOverType::OutOfSpace || model.MoreTimeSuperUndo) {
    levelController->SuperUndo(kHuman);
  }
  // Undoes the stop made by ShowGameOver.
  timerOn = levelProperty.isTimer;
  SlideBoosters(/*in=*/true);
  AudioManager::Instance->OnBgMusic();
}

// Stops the game without a result. Killing pendingEnd_ matters most: an ending still waiting from
// the old game would otherwise break into the next one.
void LevelGui::Abandon() {
  SetPhase(Phase::Idle);
  timerOn = false;
  pendingEnd_.Kill();
  computer->Disable();
}

void LevelGui::OnDisconnect() {
  // Levels played alone go on without a connection, and a match that is already ending keeps its
  // result.
  if (!IsMatch() || !IsUnderWay()) return;
  Abandon();
  LevelUiOwner* const ui = LevelUiOwner::Find();
  if (!ui) return;
  ui->HideGameOver();
  // The player leaves the game by way of this dialog and is then shown a lost match.
  ui->ShowDialogDisconnect([ui] { ui->HideGame(/*showInter=*/true, [ui] { ui->ShowPvpLose(); }); });
}

void LevelGui::ValidateTheme() { FadeInBackground(SelectedTheme()); }

void LevelGui::NextTheme() { FadeInBackground(NextThemeBlur(tid)); }

// Plays a level made of the single board bid and moves on by one at each call. The increment comes
// after bid has been used for the level, so the name matches the board: with bid at 7 it plays
// "Board 7", and the next call plays 8.
void LevelGui::TestBoard() {
  const int kinds = LevelProperty::GetUniqTileCount(kTestBoardDifficulty,
                                                    RemoteConfigManager::Instance().ExtraTileCount);
  LevelProperty level(UniqTileCountLevelModel{.uniqTileBoardModels = {{bid, kinds}}});
  level.name = fmt::format("Board {}", bid++);
  NewGame(std::move(level), 0);
  for (const auto& hidden : {btnSetting, goldenUI, topPannel, btnSuperUndo, btnUndo, btnShuffle}) {
    hidden->SetActive(false);
  }
  if (AdsController::Instance) AdsController::Instance->ShowBanner(false);
  StartAnim();
}

}  // namespace pellora
