/*
 * Builds the search picture and the two player cards of the matching dialog. The picture animates
 * itself with endless tweens, while the cards and the versus mark stand still until the dialog's
 * logic moves them. Flags and names start empty and are filled through PvpPlayer when an opponent
 * has been drawn.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/match/dialog_matching_pvp.h"

namespace pellora {
namespace {

/// A globe that sends out rings, while a magnifying glass circles over it.
Object& AddSearch(Object& parent) {
  constexpr int kRings = 3;
  constexpr float kRingSeconds = 2.4f;
  constexpr float kOrbitSeconds = 1.8f;
  constexpr float kOrbitRadius = 62;
  constexpr Vec2 kLensToCentre{34, -34};

  Object& search = parent.AddChild("searching", {.at = {0, 60}});
  for (int i = 0; i < kRings; ++i) {
    Object& ring = kit::Picture(search, "ring", "fx/ring", {.size = {680, 680}}).object();
    // All rings run the same tween, and lead shifts them apart by a third of a cycle, so that one
    // follows another evenly.
    tween::Number(ring, 0, 1, kRingSeconds,
                  [&ring, lead = static_cast<float>(i) / kRings](float t) {
                    // Wraps the age back into 0 to 1. At t = 0.8 a lead of 1/3 gives 1.13, which
                    // becomes 0.13: the ring is small again, at scale 0.48 and opacity 0.52.
                    const float age = t + lead < 1 ? t + lead : t + lead - 1;
                    ring.SetScale(Lerp(0.4f, 1.0f, age));
                    ring.opacity = 0.6f * (1 - age);
                  })
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
  }
  kit::Picture(search, "globe", "match/globe");
  Object& glass = kit::Picture(search, "glass", "match/magnifier").object();
  // 360 and 0 degrees are the same point, so the loop restarts without a jump.
  tween::Number(glass, 360, 0, kOrbitSeconds,
                [&glass, kLensToCentre](float degrees) {
                  // The offset moves the whole circle, not just its start. At 0 degrees the
                  // picture stands at (96, -34).
                  glass.anchoredPosition = kLensToCentre + Vec2{kOrbitRadius, 0}.Rotated(degrees);
                })
      .SetEase(Ease::Linear)
      .SetLoops(kForever);
  return search;
}

PvpPlayer& AddCard(Object& parent, std::string name, const palette::Shades& tone, float y) {
  Object& card = kit::Picture(parent, std::move(name), std::string("match/card_") + tone.name,
                              {.at = {0, y}, .size = {360, 290}})
                     .object();
  // The component sits on the card itself, so moving or hiding the player moves or hides the
  // medal, flag and name too.
  auto& player = card.Add<PvpPlayer>();
  kit::Picture(card, "medal", "match/medal", {.at = {0, 48}});
  player.flag = kit::Picture(card, "flag", "", {.at = {0, 50}, .size = {108, 108}});
  player.txtName =
      kit::Title(card, "txtName", {.at = {0, -76}, .size = {290, 64}, .outline = tone.lip});
  return player;
}

}  // namespace

void DialogMatchingPvp::Build() {
  Object& root = object();
  kit::Background(root, "background", "match/arena");
  kit::Ribbon(root, "title", "Frog Duel", {{0, -140}, {520, 120}, anchor::kTop});

  searching = AddSearch(root);
  // Set from the left, so that the words stand still while their dots come and go.
  txtSearching =
      kit::Title(root, "txtSearching", {.at = {46, -290}, .size = {580, 70}, .align = Align::Left});

  // Just the heights matter here, as ParkPlayers sets the horizontal places before a showing.
  me = AddCard(root, "me", palette::kNeutral, 205);
  opp = AddCard(root, "opp", palette::kWarn, -245);
  // An empty parent, so that scaling it grows the halo, the mark and the sparkle as one.
  vs = root.AddChild("vs", {.at = {0, -20}});
  kit::Halo(*vs, "halo", {}, 420);
  kit::Picture(*vs, "mark", "match/versus");
  kit::Sparkle(vs->AddChild("sparkle"), {280, 220});
}

}  // namespace pellora
