/*
 * Builds the page's tree from back to front, as later children are drawn over earlier ones. The
 * picture's frame comes first, then the effects, the dialog and the pieces of the capture, with
 * Claim on top. The handles kept here are what the painting and capture steps later switch, move
 * and fade. Pieces that belong to a passing moment start inactive.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/collection/gallery_item.h"
#include "home/decoration/dialog_paint.h"
#include "home/decoration/taviq_page.h"

namespace pellora {
namespace {

constexpr Color kBlankPaper = Color::Hex(0xFDFAF4);
constexpr Color kDusk = Color::Hex(0x12306B);
constexpr float kPhotoWidth = 720;

/// Keeps an effect from playing again each time the page comes back.
class PlaysOnce : public Component {
  // An object is also disabled when its parent goes. Clearing its own active flag then means that
  // the parent's return does not bring it back.
  void OnDisable() override { SetActive(false); }
};

}  // namespace

void TaviqPage::Build() {
  Object& page = object();
  kit::Backdrop(page, kBlankPaper);
  frame = page.AddChild("frame");
  FxFirefly = page.AddChild("FxFirefly");
  kit::Fireflies(*FxFirefly, {700, 1000});
  effects_ = page.AddChild("effects");

  // Lies over the picture but under the dialog, so it catches touches meant for the items and
  // leaves the dialog's own controls within reach.
  Object& cover = page.AddChild("overlay", Stretched());
  cover.Add<TouchArea>();
  overlay = cover.Add<Button>();
  dialogPaint = page.AddChild("DialogPaint").Add<DialogPaint>(*this);

  btnDone = kit::Button(page, "btnDone",
                        {.label = "Done", .at = {0, kDoneBelowItems}, .size = {340, 112}});
  kit::Sparkle(btnDone->object().AddChild("sparkle"), {360, 130});

  spotlight_ = page.AddChild("spotlight", Stretched());
  kit::Backdrop(*spotlight_, kDusk);
  kit::Halo(*spotlight_, "halo", {0, 40}, 1150, palette::kNeutral.light);

  initPos = page.AddChild("initPos", {.at = {0, 50}});
  galleryItem = page.AddChild("galleryItem").Add<GalleryItem>();
  galleryItem->isPreviewCapture = true;
  galleryItem->SetWidth(kPhotoWidth);

  cannons_ = page.AddChild("cannons", Stretched());
  kit::Confetti(cannons_->AddChild("left", {.at = {0, -300}, .anchor = anchor::kLeft}), 65);
  kit::Confetti(cannons_->AddChild("right", {.at = {0, -300}, .anchor = anchor::kRight}), 115);
  confetti_ = page.AddChild("confetti", {.anchor = anchor::kTop});
  kit::ConfettiRain(*confetti_);
  confetti_->Add<PlaysOnce>();

  // Above the spotlight and the photo, so the flash whitens both.
  bgCapture = kit::Backdrop(page.AddChild("bgCapture", Stretched()), kWhite);
  btnClaim =
      kit::Button(page, "btnClaim",
                  {.label = "Claim", .tone = Tone::Reward, .at = {0, -490}, .size = {340, 112}});

  // ObjectRef lets handles of different types share one loop. Each of these waits for its own step
  // to activate it.
  for (const ObjectRef hidden : std::initializer_list<ObjectRef>{
           FxFirefly, overlay, spotlight_, galleryItem, cannons_, confetti_, bgCapture}) {
    hidden->SetActive(false);
  }
}

}  // namespace pellora
