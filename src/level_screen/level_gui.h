#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "level_screen/game_over_type.h"
#include "puzzle/play/level_controller.h"
#include "state/player_info.h"

namespace pellora {

/// The level screen: plays a normal level, a daily puzzle or a match, and hands its end over to the
/// result and loss dialogs.
class LevelGui : public Component {
 public:
  /// The newest one.
  static inline Handle<LevelGui> Instance;

  LevelProperty levelProperty;

  /// The date of the last daily puzzle. A normal level clears it; a match does not.
  std::optional<Date> daily;

  /// The level has been won, or the match has ended.
  bool gameCompleted = false;

  /// From 0 up, a normal start plays this level in place of the player's.
  int testLevel = -1;

  Handle<LevelController> levelController;

  /// The next normal level.
  void NewGame(bool /*startAnim*/) {}
  void NewGame(Date /*date*/) {}
  void NewGame(const PlayerInfo& /*p1*/, const PlayerInfo& /*p2*/, int /*step*/) {}

  /// Brings in the screen and the board of a level that has been started.
  void StartAnim() {}

  void Restart() {}

  /// Continues a lost level. `coinUse` makes the next play-on dearer.
  void PlayOn(GameOverType /*type*/, bool /*coinUse*/) {}

  /// Fades the background over to the player's theme.
  void ValidateTheme() {}

 private:
  void Build() override { Instance = this; }  // PENDING(level): the bodies
};

}  // namespace pellora
