#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/button.h"
#include "level_screen/loss/ad_offers.h"
#include "level_screen/loss/game_over_panel.h"
#include "state/ads/ad_result.h"

namespace pellora {

/// Offers one way to continue a lost level. Outside a match it takes a life as it opens, so that
/// closing the game saves none, and playing on gives that life back.
class DialogGameOver : public GameOverPanel {
 public:
  /// `price` is in coins.
  void Show(GameOverType loss, int price, int goldenTiles, PlayType levelKind);
  void Hide();

 private:
  void Build() override;
  void Awake() override;

  void ShowOffer();
  void SlideButtonsIn();

  void PlayOn();
  void OnAdResult(AdResult result);
  void Continue();
  void GiveUp();

  Handle<Button> playOn;
  Handle<Button> giveUp;
  float playOnX = 0;
  float giveUpX = 0;
  Handle<Text> playOnText;
  Handle<Text> playOnPrice;

  // What the play-on button asks for. One of them is shown.
  Handle<Object> playOnBuy;
  Handle<Object> playOnUndo;
  Handle<Object> playOnAds;

  Sound jingle_;

  bool showing = false;
  GameOverType type = GameOverType::OutOfSpace;
  int cost = 0;
  int collectedGoldenTiles = 0;
  /// What this loss took, which playing on gives back, and the lives that stood before it.
  int livesTaken = 0;
  int livesBefore = 0;
  PlayOnType playOnType = PlayOnType::TYPE_COIN;
  PlayType playType = PlayType::Normal;
};

}  // namespace pellora
