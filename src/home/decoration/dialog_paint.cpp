/*
 * Carries the choice of a colour from the opening of the sheet to its payment. Show records the
 * item, puts its colours on the buttons and picks one; this pick and later taps go through
 * OnBtnSelectPaintColorClicked, which previews the colour on the item itself. Cancel takes the
 * preview back, while DoPaint charges for an unpainted item and commits. selectedIndex holds the
 * choice in between, and Show must come first because the other steps use the item it records.
 */
#include "home/decoration/dialog_paint.h"

#include <fmt/core.h>

#include <algorithm>

#include "home/bars/navigation_bar.h"
#include "home/decoration/building_art.h"
#include "home/decoration/taviq_page.h"
#include "home/gui_manager.h"
#include "state/audio/vibration_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {

std::vector<int> DialogPaint::GetListColor(const BuildingItem& buildingItem) {
  std::vector<int> colours = building_art::OptionsOf(buildingItem);
  // Options 0, 1 and 2 become 1 and 2: the unpainted look is not on offer.
  std::erase(colours, 0);
  return colours;
}

std::optional<std::string> DialogPaint::GetThumbnailPath(const BuildingConfig& buildingConfig,
                                                         const BuildingItem& buildingItem,
                                                         int idx) {
  const auto name = building_art::ShortName(buildingConfig);
  if (!name) return std::nullopt;
  // For building "town_mill", sprite "01_wall" and colour 2 this gives
  // "buildings/Thumbs_mill/01_wall_2_thumb".
  return fmt::format("buildings/Thumbs_{}/{}_{}_thumb", *name, buildingItem.sprite, idx);
}

void DialogPaint::Awake() {
  // The sheet can still be touched while it slides away.
  const auto wire = [this](Button& button, Action action) {
    button.onClick.Subscribe(*this, [this, action] {
      // Hide clears the flag before the slide starts, so a second tap on btnYes does not reach
      // DoPaint and pay again.
      if (isShowing) action();
    });
  };
  wire(*btnNo, [this] { Cancel(); });
  wire(*btnYes, [this] { DoPaint(); });
  for (const auto& btn : btnColors) {
    wire(*btn->button, [this, btn] { OnBtnSelectPaintColorClicked(*btn, /*showMask=*/false); });
  }
}

void DialogPaint::Show(BuildingItemControl& control, const BuildingConfig& config,
                       const BuildingItem& item) {
  isShowing = true;
  page_.EnableDragEvents(false);
  itemControl = control;
  buildingConfig = &config;
  buildingItem = &item;

  txtGem->SetText(std::to_string(item.lotus_per_upgrade));
  // The caption's parent is the whole price tag, icon included. It goes for a painted item, since
  // DoPaint charges only at colour 0.
  txtGem->object().Parent()->SetActive(control.currentLevel == 0);

  for (const auto& btn : btnColors) btn->SetActive(false);
  BtnSelectPaintColor* preselected = nullptr;
  for (const int colour : GetListColor(item)) {
    BtnSelectPaintColor* const btn = ButtonOf(colour);
    if (!btn) continue;
    btn->SetupThumbnail(GetThumbnailPath(config, item, colour).value_or(""));
    btn->SetActive(true);
    // The first usable colour stands until the item's own turns up: with colours 1, 2, 3 and
    // currentLevel 2, the choice goes from 1 to 2 and stays there.
    if (!preselected || colour == control.currentLevel) preselected = btn;
  }

  SlideTo(kShownY);
  // Drops the choice of an earlier showing; if no colour has a button, DoPaint then returns
  // without charging.
  selectedIndex = kNoColour;
  if (preselected) OnBtnSelectPaintColorClicked(*preselected, /*showMask=*/true);
}

void DialogPaint::Hide() {
  isShowing = false;
  page_.EnableDragEvents(true);
  SlideTo(kHiddenY);
}

void DialogPaint::Cancel() {
  // A preview leaves currentLevel alone, so IsDone gives the right answer before the previews are
  // cleared.
  if (page_.IsDone()) page_.ShowBtnDone(true);
  Hide();
  NavigationBar::Instance->Show();
  page_.ShowAllBtnUpgrade(true);
  for (const auto& control : page_.buildingItemControls) control->ClearPreview();
}

void DialogPaint::OnBtnSelectPaintColorClicked(BtnSelectPaintColor& btn, bool showMask) {
  VibrationManager::VibrateRigid();
  const auto place = std::find(btnColors.begin(), btnColors.end(), &btn);
  // The inverse of ButtonOf: the second button gives colour 2. The button must come from
  // btnColors, as any other would count as one past the last colour.
  selectedIndex = static_cast<int>(place - btnColors.begin()) + 1;
  for (const auto& other : btnColors) other->HideTick();
  btn.ShowTick();
  itemControl->ShowPreview(selectedIndex, showMask);
}

void DialogPaint::DoPaint() {
  VibrationManager::VibrateRigid();
  if (selectedIndex == kNoColour) return;

  Hide();
  // Has to be asked before OnPaint below, which overwrites currentLevel.
  if (itemControl->currentLevel == 0) {
    PlayerPref& player = PlayerPref::Instance();
    const int price = buildingItem->lotus_per_upgrade;
    if (player.Diamond < price) {
      NavigationBar::Instance->Show();
      return GUIManager::Instance->ShowDialogEarnDiamond();
    }
    // The colour goes into the same save as the payment, so that neither is kept alone.
    player.PaintProcess.Ensure()[buildingItem->sprite] = selectedIndex;
    player.AddDiamond(-price);
    PlayerPref::Save();
    GUIManager::Instance->UpdateDiamond(-price);
  }
  // The choice is reset before OnPaint runs, so the listeners it calls find none pending.
  itemControl->OnPaint(std::exchange(selectedIndex, kNoColour));
}

BtnSelectPaintColor* DialogPaint::ButtonOf(int colour) const {
  // With three buttons, colours 1 to 3 give one; 0 and 4 give null, and Show passes over them.
  return colour >= 1 && colour <= std::ssize(btnColors) ? btnColors[colour - 1].Get() : nullptr;
}

void DialogPaint::SlideTo(float y) {
  // Stops a slide still under way, so that a quick Hide after Show does not pull the sheet two
  // ways.
  slide_.Kill();
  slide_ = tween::AnchorMoveY(*this, y, animTime);
}

}  // namespace pellora
