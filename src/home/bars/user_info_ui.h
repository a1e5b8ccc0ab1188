#pragma once

#include <cstdint>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

class CountDownClock;

/// The top bar: lives, coins, diamonds and the way to the settings.
class UserInfoUI : public Component {
 public:
  /// What flying rewards aim at.
  Handle<Object> icCoin;
  Handle<Object> icLife;
  Handle<Object> icDiamond;

  float animationTime = 0.3f;

  void UpdateLifeState();
  void UpdateLifeClock(std::int64_t milliseconds);
  void FullLife();

  /// Whether the heart on show is that of infinity life.
  bool IsInfinityLife() const { return imgHeart->sprite == infinity; }

  void ShowDiamondAndSetting();
  void HideDiamondAndSetting();

  /// These count up to a balance that has already changed by `val`. A `time` of 0 is the usual one.
  Tween UpdateCoin(int val, float time);
  Tween UpdateDiamond(int val);

 private:
  void Build() override;
  void Awake() override;
  void Start() override;

  /// Runs `action` on a click, unless a reward is being presented.
  void Wire(Button& button, Action action);

  Handle<Button> btnCoin;
  Handle<Button> btnHeart;
  Handle<Button> btnDiamond;
  Handle<Button> btnSetting;
  Handle<CountDownClock> clock;
  Handle<Text> txtCoin;
  Handle<Text> txtLife;
  Handle<Text> txtDiamond;
  Sprite heart;
  Sprite infinity;
  Handle<Image> imgHeart;
  Handle<Image> imgHeartPlus;

  Tween coinCount_;
  Tween diamondCount_;
};

}  // namespace pellora
