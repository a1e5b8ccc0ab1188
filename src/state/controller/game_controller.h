#pragma once

#include <cstdint>

#include "state/social/social_profile.h"

namespace pellora {

enum class GameState {
  Lobby,     ///< At home.
  Puzzle,    ///< From entering a level until the cloud of the return has closed.
  HomeGift,  ///< A reward is being presented at home.
  Pause,
  Background,
  Foreground,
};

/// Runs the timers that the saved state implies: lives, infinity life, the four event windows and
/// the notifications. The first one keeps its object across scenes; a later one does nothing.
///
/// Times are in milliseconds.
class GameController : public SocialProfile {
 public:
  static inline Handle<GameController> Instance;

  GameState state = GameState::Lobby;

  /// The running streak. The saved one is 0 while a level is in play.
  int CurrentWinStreak = 0;

  /// The step of the frog ladder. The saved one is 0 while a match is in play.
  int CurrentFrogIndex = 0;

  std::int64_t timeStartWinStreak = 0;
  std::int64_t winStreakRemaining = 0;
  std::int64_t timeStartFrogEvent = 0;
  std::int64_t frogEventRemaining = 0;

  /// Of the running sale, or of the next.
  std::int64_t timeStartSale = 0;

  /// As of this frame.
  bool IsInfinityLife() const { return infinityLife_; }

  /// Whether a level may be started.
  bool HasLifeToPlay() const;

  /// Never more than one period. Means nothing while lives are full or infinite.
  std::int64_t TimeToNextLife() const;

  /// Negative between the end of a period and the frame that notices it.
  std::int64_t GetLuckyRemaining() const;

  /// Begins a new period with a streak of 0, and saves.
  void ResetWinStreak();

  /// Takes up the event periods of an account that has replaced the player's.
  void OnAccountRestored();

 private:
  void Awake() override;
  void Update() override;

  void CheckInfinityLife();
  void CheckRefill();

  void ScheduleNextSale();
  void CheckTimeSaleIAP();
  void UpdateWinStreak();
  void UpdateLucky();
  void UpdateFrogEvent();

  /// Fixed at creation, so that a reload of the configuration does not move a running clock.
  std::int64_t timePerLifeMilli = 0;

  /// Seconds since the notifications were last planned.
  float timerNotifyFullLife = 0;

  bool infinityLife_ = false;
};

}  // namespace pellora
