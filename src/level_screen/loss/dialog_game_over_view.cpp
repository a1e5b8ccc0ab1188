/*
 * Builds the game-over dialog's two buttons and the tags that tell what playing on asks for. All
 * three tags are made once on the play-on button's face, and ShowOffer later activates the one
 * that fits the loss.
 */
#include "foundation/kit/kit.h"
#include "level_screen/loss/dialog_game_over.h"

namespace pellora {
namespace {

/// A dark pill on the play-on button, with what it asks for. Returns the text beside the icon.
Text& PriceTag(Object& face, std::string name, std::string_view icon, const std::string& text) {
  // The name given here is also the key by which Build finds the tag again, so the two must agree.
  Object& tag = face.AddChild(std::move(name), {.size = {184, 72}});
  Image& well = kit::Picture(tag, "well", "ui/rounded", Stretched());
  well.color = palette::kGo.lip;
  well.object().opacity = 0.75f;
  Object& row = kit::Row(tag, "row", {.size = {166, 72}}, 6);
  kit::Picture(row, "icon", icon, {.size = {60, 60}});
  return kit::Title(row, "text", {.text = text, .fontSize = 40, .outline = palette::kGo.lip});
}

}  // namespace

void DialogGameOver::Build() {
  GameOverPanel::Build();

  playOn = kit::Button(*bg, "playOn", {.label = "Play On", .at = {0, -214}, .size = {520, 128}});
  playOnText = kit::LabelOf(playOn);
  Object& face = *playOn->object().Find("face");
  // Only this text is kept, since the price changes from loss to loss while the other two tags
  // have fixed wording.
  playOnPrice = PriceTag(face, "playOnBuy", "icons/coin", "");
  PriceTag(face, "playOnUndo", "icons/super_undo", "x1");
  PriceTag(face, "playOnAds", "icons/video", "Free");
  playOnBuy = face.Find("playOnBuy");
  playOnUndo = face.Find("playOnUndo");
  playOnAds = face.Find("playOnAds");

  giveUp = kit::Button(
      *bg, "giveUp", {.label = "Give Up", .tone = Tone::Warn, .at = {0, -354}, .size = {340, 100}});

  // Recorded before any slide has moved the buttons, so that every showing ends at the places laid
  // out above.
  playOnX = playOn->object().LocalPosition().x;
  giveUpX = giveUp->object().LocalPosition().x;
  jingle_ = LoadSound("sounds/level_lost");
}

}  // namespace pellora
