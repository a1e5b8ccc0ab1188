#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "foundation/dialog/base_dialog.h"
#include "state/ads/ad_result.h"

namespace pellora {

class CountDownClock;

/// Shows the lives as they refill, sells them for coins or an ad, and offers to play once they are
/// full.
class DialogMoreLives : public BaseDialog<DialogMoreLives> {
 public:
  /// Has the play button name and start the daily puzzle of `date`, or else the next normal level.
  /// During a level it restarts that level instead.
  void SetLevel(std::optional<Date> date);

  void Hide() override;

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override { Refresh(); }

  void Refresh();
  void Celebrate();

  void Refill();
  void Watch();
  void OnAdResult(AdResult result);
  void Play();

  Handle<Object> BG;
  Handle<Object> Body;
  Handle<Text> Title;
  Handle<Object> heart;
  Handle<Text> Life;
  Handle<Object> burst;
  Handle<Object> nextLife;
  Handle<CountDownClock> clock;
  Handle<Button> BtnRefill;
  Handle<Text> TxtCoinRefill;
  Handle<Button> BtnPlay;
  Handle<Button> BtnWatch;
  Handle<Text> TxtRefillLifeAmount;
  Vec2 startSize;
  Sound chime_;

  std::string levelName;
  std::optional<Date> dateTime;
};

}  // namespace pellora
