/*
 * Keeps a checklist of the picture's items and ticks one off for each triple that matches. NewGame
 * turns the templates into the set of kinds to deal, and OnTriple finds an item for a collected
 * kind and sends the paint to it. Colours count from 1 and kinds from 0, hence the shifts by one.
 */
#include "ad_scenes/level_gui_ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/kit/kit.h"

namespace pellora {

void LevelGuiAds::Build() {
  PaintingLevelGui::Build();

  constexpr int kRows = kMostItems / 2;
  // Two columns of nine: item 0 is at the left with y = 61 * 4 = 244, item 8 at -244, and item 9
  // starts the right column at 244.
  for (int item = 0; item < kMostItems; ++item) {
    const Vec2 at{item < kRows ? -312.0f : 312.0f,
                  61 * static_cast<float>(kRows / 2 - item % kRows)};
    Object& slot = kit::Picture(*easel, "slot", "ui/card", {at, {68, 60}}).object();
    hint.emplace_back(kit::Picture(slot, "hint", "", {{0, 2}, {46, 46}}));
    ticks_.emplace_back(kit::Picture(slot, "tick", "promo/tick", {{0, 2}, {42, 42}}));
  }
}

void LevelGuiAds::Awake() {
  PaintingLevelGui::Awake();
  Instance = this;
  // Sized from the templates, so these must not grow afterwards.
  painted.assign(templates.size(), false);
  RefreshHints();
}

void LevelGuiAds::RefreshHints() {
  for (std::size_t item = 0; item < hint.size(); ++item) {
    const bool used = item < templates.size();
    hint[item]->object().Parent()->SetActive(used);
    if (!used) continue;
    hint[item]->sprite = icons.at(templates[item] - 1);
    hint[item]->SetActive(!painted[item]);
    ticks_[item]->SetActive(painted[item]);
  }
}

void LevelGuiAds::NewGame() {
  tileIds.clear();
  for (const int colour : templates) {
    // Each kind is listed once: templates 1, 1, 2, 3 give 0, 1, 2.
    if (std::ranges::count(tileIds, colour - 1) == 0) tileIds.push_back(colour - 1);
  }
  tileIds.insert(tileIds.end(), additionalTiles.begin(), additionalTiles.end());
  log::Info("tiles{}", tileIds.size());
  Play(layoutId);
}

void LevelGuiAds::NextBoard() {
  layoutId = LayoutAfter(layoutId);
  NewGame();
}

void LevelGuiAds::OnTriple(int kind, Vec2 from) {
  const int colour = kind + 1;
  // The first unpainted item of the colour is taken; if there is none, the triple paints nothing.
  for (int item = 0; item < std::ssize(templates); ++item) {
    if (painted[item] || templates[item] != colour) continue;
    painted[item] = true;
    RefreshHints();
    return FlyPaint(kind, from, item, colour);
  }
}

}  // namespace pellora
