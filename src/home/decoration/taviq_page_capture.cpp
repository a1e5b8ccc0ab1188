// From Done, by way of the photograph, to the next building.

#include "foundation/constants.h"
#include "home/bars/navigation_bar.h"
#include "home/collection/collection_page.h"
#include "home/collection/gallery_item.h"
#include "home/decoration/building_art.h"
#include "home/decoration/dialog_paint.h"
#include "home/decoration/taviq_page.h"
#include "home/decoration/tutorial_manager.h"
#include "home/gui_manager.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/audio/audio_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

// The photo swings in from this angle and past upright to the resting tilt, 17.871 in all.
constexpr float kFirstTilt = -13.871f;
constexpr float kRestingTilt = 4;
// A tenth above the resting scale, so the photo swells and then settles: at the width of 720 given
// in Build, it reaches 528 and comes to rest at 480.
constexpr float kLargestScale = 0.7333333f;
constexpr float kRestingScale = 0.6666667f;

}  // namespace

// Everything is written and saved before the animation starts, so leaving in the middle of the
// capture loses nothing. The flag is set first, which makes a second tap on Done harmless while
// the button is on its way out.
void TaviqPage::OnBtnDoneClick() {
  if (betweenPictures_) return;
  betweenPictures_ = true;
  dialogPaint->Hide();
  ShowBtnDone(false);
  EnableDragEvents(false);
  NavigationBar::Instance->Hide();
  GUIManager& ui = *GUIManager::Instance;
  ui.tutorialManager->Hide();

  galleryItem->id = shownBuilding_;
  // Holds when no building has the next number: with 12 on show and no 13, it is the last.
  // OnBtnClaimClick reads this later to choose what follows the claim.
  finishedLast_ = !building_art::Find(shownBuilding_ + 1);
  // The snapshot is all that will be left of this building.
  PlayerPref& player = PlayerPref::Instance();
  player.DictDecor.Ensure()[std::to_string(shownBuilding_)] = player.PaintProcess.OrEmpty();
  player.IsWaitingNewPicture = finishedLast_;
  if (finishedLast_) {
    ui.ShowToast("We will update more room as soon as possible!!!");
  } else {
    MoveToNextBuilding();
  }
  PlayerPref::Save();
  CollectionPage::Instance->RefreshGalleryTab();
  ui.StartRoutine(AnimCapture());
}

// Two sequences run side by side after a first wait of 0.15 s, with animTime at 1.2. The flash is
// full 0.42 s in and gone at 0.6; the photo starts to grow at 0.48, under the fading white, and
// Claim appears at 1.2.
Routine TaviqPage::AnimCapture() {
  galleryItem->LoadCapturedPicture();
  co_await Seconds(animTime * 0.125f);

  bgCapture->color.a = 0;
  bgCapture->SetActive(true);
  Object& photo = galleryItem->object();
  photo.SetActive(true);
  photo.SetScale(0);
  // The previous claim left the photo on the collection tab with no scale, so place, scale and
  // tilt are all set anew.
  photo.SetWorldPosition(initPos->WorldPosition());
  photo.rotation = kFirstTilt;

  Sequence(*this)
      .AppendInterval(animTime * 0.25f)
      .AppendCallback([] { reward_effects::PlaySound(AudioManager::SFX_CAMERA_CAPTURE); })
      .Append(tween::Fade(*bgCapture, 1, animTime * 0.1f))
      .AppendCallback([this] {
        // Switched on while the flash is fully white, which hides the sudden change of background.
        spotlight_->opacity = 1;
        spotlight_->SetActive(true);
      })
      .Append(tween::Fade(*bgCapture, 0, animTime * 0.15f));

  Sequence(*this)
      .AppendInterval(animTime * 0.4f)
      .Append(tween::Rotate(photo, kRestingTilt, animTime * 0.35f))
      .Join(tween::Scale(photo, kLargestScale, animTime * 0.35f))
      .AppendCallback([this] { cannons_->SetActive(true); })
      .Append(tween::Scale(photo, kRestingScale, animTime * 0.25f))
      .OnComplete([this] { ShowBtnClaim(true); });
}

// The flight to the collection tab ends after exactly one animTime: half of it waiting, half
// moving. The photo has shrunk to nothing by three quarters. The routines below wait at least that
// long before EndCapture hides the pieces.
void TaviqPage::OnBtnClaimClick() {
  dialogPaint->SetActive(true);
  ShowBtnClaim(false);

  const Vec2 tab =
      NavigationBar::Instance->ButtonOf(PageIndex::Collection).object().WorldPosition();
  Sequence(*this)
      .AppendInterval(animTime * 0.5f)
      .Append(tween::Scale(galleryItem, 0, animTime * 0.25f))
      .Join(tween::Move(galleryItem, tab, animTime * 0.5f))
      .Join(tween::Opacity(spotlight_, 0, animTime * 0.4f))
      .Join(tween::Opacity(cannons_, 0, animTime * 0.4f))
      .OnComplete([this] { EnableDragEvents(true); });

  GUIManager::Instance->StartRoutine(finishedLast_ ? ShowNavIfWaitingNewPic() : NextLevel());
}

Routine TaviqPage::ShowNavIfWaitingNewPic() {
  co_await Seconds(animTime);
  EndCapture();
  // No load follows the last building, so the flag is cleared here; left set, it would keep
  // OnItemClicked and OnBtnDoneClick ignoring taps. NextLevel leaves it set for its load.
  betweenPictures_ = false;
}

Routine TaviqPage::NextLevel() {
  co_await Seconds(animTime * 1.25f);
  EndCapture();
  co_await LoadPaintProcess(/*isNextLevel=*/true);
}

void TaviqPage::EndCapture() {
  GUIManager& ui = *GUIManager::Instance;
  // The level screen has no top bar, and the player may have left for it by now.
  if (ui.scrolPagedRect->object().ActiveSelf()) {
    ui.ShowUserInfo();
    ui.ShowDiamondAndSetting();
  }
  NavigationBar::Instance->SetActive(true);
  NavigationBar::Instance->Show();
  EnableDragEvents(true);

  bgCapture->color = kWhite;
  bgCapture->SetActive(false);
  galleryItem->SetActive(false);
  spotlight_->SetActive(false);
  confetti_->SetActive(false);
  cannons_->SetActive(false);
  // The claim faded the cannons out, and AnimCapture only activates them. The spotlight needs no
  // such reset, as its opacity is set each time it is shown.
  cannons_->opacity = 1;
}

}  // namespace pellora
