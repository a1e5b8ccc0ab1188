#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

class ButtonX3;
class LevelRewards;
class SloganText;

/// What the results of a normal level and of a daily puzzle share: the slogan and the reward row
/// that open them, and the Home and multiplier buttons that end them. The win has been granted and
/// saved before either is shown.
class WinDialog : public Component {
 public:
  /// Pays the coins that the multiplier `value` adds to the win.
  virtual void BtnX3_OnClick(int value);

 protected:
  explicit WinDialog(bool isDaily) : isDaily_(isDaily) {}

  /// The configured length of the dialog's fades.
  static float DimmingDuration();

  // For `Build`, in this order.
  void BuildBackdrop();
  void BuildHeadline(Object& parent, Vec2 sloganAt, Vec2 rewardsAt);
  void BuildButtons(Vec2 at);

  virtual float BackdropSeconds() const { return DimmingDuration(); }

  /// Whatever follows the reward row. It ends with `ShowHomeAndMultiplier`.
  virtual Routine LevelRewardsCompleted() = 0;

  void ShowHomeAndMultiplier();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Handle<SloganText> slogan;
  Handle<LevelRewards> levelRewards;
  Handle<Button> btnHome;

 private:
  void SloganCompleted();
  void UpdateWinEarningX3(int value);
  void GoHome();

  const bool isDaily_;
  Handle<Image> bg;
  Handle<ButtonX3> btnX3;
  Tween backdropFade_;
};

}  // namespace pellora
