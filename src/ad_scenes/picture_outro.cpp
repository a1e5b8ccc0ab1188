/*
 * Copies the painted items into a framed paper and plays a closing over it: a white flash, a dark
 * shadow, the frame swinging in, then a title card whose title bobs without end. The pieces are
 * built once and left inactive; only the photo is made anew for each showing. A showing first
 * hides the last one, then starts the flash, the shadow and the swing side by side. These do not
 * wait for one another and are matched only by delays counted from the same moment, so a change to
 * one delay shifts it against the others.
 */
#include "ad_scenes/picture_outro.h"

#include "ad_scenes/paint_controller.h"
#include "ad_scenes/picture_frame.h"
#include "foundation/kit/effects.h"
#include "state/audio/audio_manager.h"

namespace pellora {
namespace {

// The flash is fully white at 0.225 + 0.15 = 0.375 s and gone at 0.525 s, just before the frame
// begins to grow at 0.6 s.
constexpr float kFlashDelay = 0.225f;
constexpr float kFlashSeconds = 0.15f;

constexpr float kShadowDelay = 0.5f;
constexpr float kShadowSeconds = 0.3f;
constexpr float kShadowAlpha = 0.8f;

constexpr float kSwingDelay = 0.6f;
constexpr Vec2 kSwingAt{-600, 4};
constexpr float kSwingFromAngle = -13.871f;
constexpr float kRestAngle = 4;
constexpr float kSwingSeconds = 0.525f;
constexpr float kRestScale = 0.9f;
constexpr float kSettleSeconds = 0.375f;
constexpr float kSlideSeconds = 0.5f;

constexpr float kEndCardDelay = 0.3f;
constexpr float kEndCardSeconds = 0.5f;
constexpr float kTitleY = 470;
constexpr float kBobHeight = 20;
constexpr float kBobSeconds = 0.4f;

constexpr Vec2 kPhotoSize{504, 716};
constexpr float kPhotoScale = 0.71f;

/// The frame travels in a space this much smaller than the canvas, which keeps its swing on
/// an upright screen.
constexpr float kTravelScale = 0.125f;

/// Adds the part of a sprite centred on `at` that lies within `window`. The paper's own cropping is
/// upright, so it would let the corners of a tilted picture out of the frame.
void AddCutOut(Object& photo, const Sprite& sprite, Vec2 at, const Rect& window) {
  // An item with no sprite adds nothing, and neither does one that lies wholly outside the window.
  if (!sprite) return;
  const Rect whole = Rect::Around(at, sprite->size);
  const Rect part = whole.Intersection(window);
  if (part.Empty()) return;

  const auto uvAt = [&](float x, float y) {
    // The vertical share is counted from the top edge, because positions grow upwards here while
    // the texture's coordinates grow downwards.
    const Vec2 share{(x - whole.min.x) / whole.Width(), (whole.max.y - y) / whole.Height()};
    return sprite->uv.min + sprite->uv.Size() * share;
  };
  // A sprite 100 wide centred at x = 100, in a window that ends at 100, spans 50 to 150. The part
  // kept is 50 to 100, so the shares run from 0 to 0.5: the left half of the texture, shown 50
  // wide and thus not squeezed.
  const Sprite::Data cut{.name = sprite->name,
                         .texture = sprite->texture,
                         .uv = {uvAt(part.min.x, part.max.y), uvAt(part.max.x, part.min.y)},
                         .size = part.Size()};
  // The item stands at the centre of the part, not at `at`, so what is left of the sprite stays
  // where it was painted.
  photo.AddChild("item", {part.Centre(), part.Size()})
      .Add<Image>(Sprite(std::make_shared<Sprite::Data>(cut)));
}

}  // namespace

void PictureOutro::Build() {
  Object& root = object();
  shadow = kit::Backdrop(root.AddChild("shadow", Stretched()), palette::kNavy);

  Object& travel = root.AddChild("travel", {.at = {0, -24}});
  travel.SetScale(kTravelScale);
  frame = travel.AddChild("frame");
  Object& fullSize = frame->AddChild("fullSize");
  // Undoes the scale of `travel`, so the picture keeps its full size while the frame's position is
  // still measured in eighths: the start at x = -600 is only 75 canvas units from the middle.
  fullSize.SetScale(1 / kTravelScale);
  paper_ = AddPictureFrame(fullSize, kPhotoSize);

  BuildEndCard();
  white = root.AddChild("white", Stretched()).Add<Image>(WhiteSprite());
  SetActive(false);
}

void PictureOutro::BuildEndCard() {
  outro = object().AddChild("outro", Stretched());
  kit::Sparkle(outro->AddChild("sparkle"), {620, 820});
  kit::ConfettiRain(outro->AddChild("confetti", {.anchor = anchor::kTop}));
  title = kit::Picture(*outro, "title", "logo/pellora", {.size = {520, 260}}).object();
  kit::Ribbon(*outro, "slogan", "Match & Paint!", {{0, -490}, {600, 130}});
}

void PictureOutro::Play(const PaintController& painter) {
  Hide();
  photo_ = paper_->AddChild("photo");
  photo_->SetScale(kPhotoScale);
  // The window is in the photo's own units, before its scale: 504 / 0.71 is about 710 wide, which
  // shrinks back to the paper's 504.
  const Rect window = Rect::Around({}, kPhotoSize / kPhotoScale);
  for (const auto& item : painter.list) {
    AddCutOut(*photo_, item->content->sprite, item->object().LocalPosition(), window);
  }
  outro->SetActive(false);
  SetActive(true);

  Flash();
  shadow->color.a = 0;
  tween::Fade(*shadow, kShadowAlpha, kShadowSeconds).SetDelay(kShadowDelay);
  StartRoutine(SwingIn());
}

void PictureOutro::Hide() {
  // These are the objects that carry tweens of their own. `white` needs no entry, since its fades
  // belong to a sequence made on this component.
  for (Object* moving : {&object(), &shadow->object(), frame.Get(), outro.Get(), title.Get()}) {
    tween::KillAll(*moving);
  }
  // There is no photo before the first showing.
  if (photo_) photo_->Destroy();
  SetActive(false);
}

void PictureOutro::Flash() {
  white->SetActive(true);
  white->color.a = 0;
  Sequence(*this)
      .AppendInterval(kFlashDelay)
      .AppendCallback([] { AudioManager::Instance->PlayEffect(AudioManager::SFX_CAMERA_CAPTURE); })
      .Append(tween::Fade(*white, 1, kFlashSeconds))
      .Append(tween::Fade(*white, 0, kFlashSeconds))
      .OnComplete([this] { white->SetActive(false); });
}

// Counted from the start, the frame grows and turns from 0.6 to 1.125 s, settles until 1.5 s and
// slides to the middle until 2.0 s. The end card fades in from 1.8 to 2.3 s, overlapping the
// slide.
Routine PictureOutro::SwingIn() {
  frame->SetScale(0);
  frame->anchoredPosition = kSwingAt;
  frame->rotation = kSwingFromAngle;
  co_await Seconds(kSwingDelay);
  // Not awaited, because the scaling on the next line takes equally long and is waited for
  // instead.
  tween::Rotate(frame, kRestAngle, kSwingSeconds);
  co_await tween::Scale(frame, 1, kSwingSeconds);
  co_await tween::Scale(frame, kRestScale, kSettleSeconds);

  tween::AnchorMoveX(frame, 0, kSlideSeconds);
  co_await Seconds(kEndCardDelay);
  // A showing that was stopped in mid-bob may have left the title higher, so its height is set
  // again.
  title->anchoredPosition.y = kTitleY;
  // Made transparent before it is activated, or the card would appear at full strength ahead of
  // its fade.
  outro->opacity = 0;
  outro->SetActive(true);
  co_await tween::Opacity(outro, 1, kEndCardSeconds);

  // The routine never ends by itself; each round of the bob takes 0.8 s.
  while (true) {
    co_await tween::AnchorMoveY(title, kTitleY + kBobHeight, kBobSeconds);
    co_await tween::AnchorMoveY(title, kTitleY, kBobSeconds);
  }
}

}  // namespace pellora
