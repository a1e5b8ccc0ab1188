// From a tap on an item to its new colour.

#include "engine/core/log.h"
#include "foundation/kit/effects.h"
#include "foundation/pools/pool_manager.h"
#include "home/bars/navigation_bar.h"
#include "home/decoration/building_art.h"
#include "home/decoration/dialog_paint.h"
#include "home/decoration/paint_pen.h"
#include "home/decoration/taviq_page.h"
#include "home/decoration/tutorial_manager.h"
#include "home/gui_manager.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/audio/audio_manager.h"
#include "state/audio/vibration_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// The splash comes as the pen passes the middle of its stroke.
constexpr float kSplashDelay = 0.4f;
// Counted from the splash. The twinkling stops 1.2 s after the paint, and the last second lets the
// remaining particles die before the whole effect is destroyed at 2.2 s.
constexpr float kSparkleSeconds = 0.8f;
constexpr float kSettleSeconds = 1;

/// Twinkles a second: a flurry, whatever the size of the item.
constexpr float kSparkleRate = 26;

}  // namespace

void TaviqPage::OnItemClicked(BuildingItemControl& control) {
  // Between pictures the items on show do not match the saved progress, so a paint would be
  // recorded against the wrong state.
  if (!IsCurrentPage() || betweenPictures_) return;
  reward_effects::PlaySound(AudioManager::SFX_TAP);
  GUIManager::Instance->tutorialManager->Hide();
  ShowBtnDone(false);
  ShowAllBtnUpgrade(false);
  control.ClearPreview();
  ShowDialogPaint(control, *buildingConfig, *control.buildingItem);
  VibrationManager::VibrateRigid();
}

void TaviqPage::ShowDialogPaint(BuildingItemControl& itemControl, const BuildingConfig& config,
                                const BuildingItem& buildingItem) {
  dialogPaint->Show(itemControl, config, buildingItem);
  NavigationBar::Instance->Hide();
}

void TaviqPage::HideDialogPaint() {
  dialogPaint->Hide();
  // A colour left on preview, when the player goes to earn its price, would pass for a paint on the
  // way back, and the first tap would only take it away.
  if (overlay->object().ActiveSelf()) {
    for (const auto& control : buildingItemControls) control->ClearPreview();
  }
}

void TaviqPage::OverlayClicked() { dialogPaint->Cancel(); }

// Level 0 means unpainted. Painted items are passed over here, whereas HideDialogPaint clears the
// preview of every item while the overlay is up.
void TaviqPage::ClearPreview() {
  for (const auto& control : buildingItemControls) {
    if (control->currentLevel == 0) control->ClearPreview();
  }
  log::Info("ClearPreview");
}

// Records the paint before showing it, so that closing the game during the effects does not lose
// it. The level has to be in PaintProcess before SaveDictDecor copies the progress. Drags stay off
// until OnItemPainted.
void TaviqPage::OnItemCommitted(BuildingItemControl& control) {
  EnableDragEvents(false);
  // Progress is keyed by sprite, so items of one building need different sprites to keep separate
  // levels.
  PlayerPref::Instance().PaintProcess.Ensure()[control.buildingItem->sprite] = control.currentLevel;
  SaveDictDecor();
  UpdateBadge();
  PlayPaintEffects(control);
}

// After the last item it returns early: drags stay off and the navigation bar is not called back,
// leaving Done as the next step.
void TaviqPage::OnItemPainted() {
  if (IsDone()) return OnPaintDone();
  EnableDragEvents(true);
  // The player may already have opened the dialog for another item, which hid the bar on purpose.
  if (!dialogPaint->isShowing) NavigationBar::Instance->Show();
  ShowAllBtnUpgrade(true);
}

void TaviqPage::OnPaintDone() {
  dialogPaint->Hide();
  ShowBtnDone(true);
  // Activating an object that is already active does nothing, so it goes off first to start the
  // rain afresh.
  confetti_->SetActive(false);
  confetti_->SetActive(true);
}

void TaviqPage::PlayPaintEffects(const BuildingItemControl& control) {
  const Color paint =
      building_art::PaintOf(*buildingConfig, *control.buildingItem, control.currentLevel);
  // The pen and the splash appear at the item's button, while the sparkle covers the item itself.
  // The place is read now and copied into the callback, so it holds even if the button moves or is
  // hidden meanwhile.
  const Vec2 spot = control.btnUpgrade->object().WorldPosition();

  Object& shine = effects_->AddChild("shine");
  shine.SetWorldPosition(control.object().WorldPosition());
  ParticleSystem& sparkle = kit::Sparkle(shine, control.object().Size());
  sparkle.settings.rate = kSparkleRate;

  PaintPen& pen = PoolManager::Instance->poolPaintPen->Obtain(effects_.Get(), /*active=*/true);
  pen.object().SetWorldPosition(spot);
  pen.SetColorName(PaintPen::ColorNameFor(paint));

  // The callbacks may refer to shine and sparkle because these live under effects_, not on this
  // function's stack. Shine must therefore last until the final step destroys it, taking the
  // splash along.
  Sequence(shine)
      .AppendInterval(kSplashDelay)
      .AppendCallback([&shine, spot, paint] {
        Object& splash = shine.AddChild("splash");
        splash.SetWorldPosition(spot);
        kit::PaintSplash(splash, paint);
        reward_effects::PlaySound(AudioManager::SFX_POP);
      })
      .AppendInterval(kSparkleSeconds)
      .AppendCallback([&sparkle] { sparkle.Stop(); })
      .AppendInterval(kSettleSeconds)
      .OnComplete([&shine] { shine.Destroy(); });
}

}  // namespace pellora
