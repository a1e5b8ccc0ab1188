#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "home/frog/btn_play_pvp.h"
#include "home/frog/frog_object.h"
#include "home/frog/frog_step_item.h"
#include "state/models/reward_info.h"

namespace pellora {

/// The ladder of matches against the bot. A win hops the frog one step up and opens that step's
/// gift, once in each window of the event; a loss drops it back to the start. Only attempts from
/// the start cost coins.
class FrogEventPanel : public Component {
 public:
  /// The frog's step, from 0 on the start land. It outlasts a match, during which the saved one
  /// is 0.
  int currentIdx = 0;

  /// Set before the panel is shown: the last match was a draw.
  bool isDraw = false;

  /// Saves the step that a won match has earned, and its gift as owed. Harmless twice.
  void RecordWin();

  /// These play the outcome of a match on the shown panel.
  Routine ShowWin();
  Routine ShowLose();

  void OnBtnJumpClick() { StartRoutine(ShowWin()); }
  void OnBtnJumpFailClick() { StartRoutine(ShowLose()); }

  /// Scrolls to a child of `contentPanel`.
  void SnapTo(const Object& target, bool anim);

 private:
  void Build() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  int LastIdx() const { return static_cast<int>(steps.size()) - 1; }
  /// An index beyond the ladder gives its nearest end.
  FrogStepItem& StepAt(int index) const;
  std::vector<RewardInfo> RewardsOf(int index) const;
  bool IsBusy() const { return inProcessing || owedGift_.has_value(); }

  void BuildLadder();
  /// Puts the frog on the saved step if the event's window is no longer the one last seen, and
  /// tells whether it did.
  bool FollowWindow();
  void ShowProgress();
  Routine PlaceFrogOnceLaidOut();
  void PlaceFrog();

  void ReturnDrawnAttempt();
  void SetupBtnPvp();
  void Play();

  /// The part that a win and a fall share: from the crouch until the frog has reached `landing`.
  Routine Leap(const char* animation, Handle<Object> landing, Action landingReacts);

  Handle<FrogStepItem> startLand;
  Handle<FrogStepItem> endLand;
  /// From the end land down to the start land.
  std::vector<Handle<FrogStepItem>> steps;

  Handle<Button> btnDebugWin;
  Handle<Button> btnDebugLose;
  Handle<Button> btnClose;
  Handle<Button> btnPlay;
  Handle<BtnPlayPvp> btnPlayPvp;
  Handle<FrogObject> frog;
  Handle<Rig> fxSplash;
  Handle<Rig> lastFailLeaf;
  Handle<ScrollView> scrollRect;
  Handle<Object> contentPanel;

  /// The length of the frog's "Jump".
  float animJumpTime = 1.3333334f;

  /// A jump or a fall is playing.
  bool inProcessing = false;

  /// A draw has given back the attempt, and its replay costs nothing.
  bool freeReplay_ = false;
  /// The step whose gift is saved as collected, but waits for the jump's end to be granted.
  std::optional<int> owedGift_;
  std::optional<std::int64_t> windowStart_;
  Tween scrolling_;
};

}  // namespace pellora
