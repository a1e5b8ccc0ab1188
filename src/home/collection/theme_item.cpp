/*
 * Shows one theme of the journey as locked, unlocked or selected, and lets a tap select it. The
 * look is derived afresh from the saved preferences on each Refresh, so the items need not know of
 * one another.
 */
#include "home/collection/theme_item.h"

#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/kit.h"
#include "home/collection/collection_page.h"
#include "level_screen/rewards/journey.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/audio/audio_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kTickSeconds = 0.3f;

}  // namespace

void ThemeItem::Build() {
  Object& cell = object();
  cell.sizeDelta = {174, 232};
  cell.Add<TouchArea>();
  BgSelected = kit::Picture(cell, "BgSelected", "collection/selected").object();
  BG = kit::Picture(cell, "BG", "collection/theme_locked", Stretched());
  Theme = kit::Picture(cell, "Theme", "", Stretched());
  IconLock = kit::Picture(cell, "IconLock", "icons/lock", {.at = {0, 6}}).object();
  Tick = kit::Picture(cell, "Tick", "collection/tick", {{-6, 18}, {64, 64}, anchor::kBottomRight})
             .object();
}

void ThemeItem::Setup(const ContentChestBlockStep& content) {
  _Content = content;
  Refresh();
}

void ThemeItem::Refresh() {
  const bool unlocked = IsJourneyThemeUnlocked(_Content.themeId);
  IconLock->SetActive(!unlocked);
  // The backing is the locked picture, so it gives way to the theme's own once that is unlocked.
  BG->SetEnabled(!unlocked);
  Theme->SetActive(unlocked);
  Theme->sprite = ResourceExtension::GetTheme(_Content.themeId);

  const bool selected = _Content.themeId == PlayerPref::Instance().SelectedThemeId;
  BgSelected->SetActive(selected);
  Tick->SetActive(selected);
}

void ThemeItem::OnPointerClick(const PointerEvent&) {
  // A reference into the preferences: assigning to it changes the stored choice, which Save then
  // writes.
  int& selected = PlayerPref::Instance().SelectedThemeId;
  if (selected == _Content.themeId || !IsJourneyThemeUnlocked(_Content.themeId)) return;
  selected = _Content.themeId;
  PlayerPref::Save();
  // Refreshes the whole tab, so the theme chosen before loses its tick. This item's tick is
  // switched on here too, and so has to come before the pop below.
  CollectionPage::Instance->RefreshJourneyTab();
  reward_effects::PlaySound(AudioManager::SFX_TAP);
  reward_effects::PopIn(Tick, 1, kTickSeconds);
}

}  // namespace pellora
