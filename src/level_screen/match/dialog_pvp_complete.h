#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"
#include "state/player_info.h"

namespace pellora {

/// The result of a match, which the scores alone decide. Its button leaves the level and hands the
/// outcome to the frog ladder; in a scene with no UI owner it only closes the dialog.
class DialogPvpComplete : public Component {
 public:
  /// `p1` is the user and `p2` the bot.
  void Show(const PlayerInfo& p1, const PlayerInfo& p2, int userScore, int botScore);

 private:
  void Build() override;
  void Awake() override;

  Routine Present();
  void ShowScores();
  void ShowSlogan();
  void GoHome();

  Handle<Image> background;
  Handle<Rig> slogan;
  Handle<Object> leftPanel;
  Handle<Object> rightPanel;
  Handle<Image> flag1;
  Handle<Image> flag2;
  Handle<Text> name1;
  Handle<Text> name2;
  Handle<Text> score1;
  Handle<Text> score2;
  Handle<Object> particle1;
  Handle<Object> particle2;
  Handle<Button> btnHome;
  int s1 = 0;
  int s2 = 0;

  Handle<Object> crown_;
};

}  // namespace pellora
