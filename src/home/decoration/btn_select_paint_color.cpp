/*
 * Draws one colour choice as a card with a thumbnail and a corner mark, and switches its chosen
 * look on and off. ShowTick and HideTick each set the card's tint and the mark together, so either
 * call leaves the two in agreement.
 */
#include "home/decoration/btn_select_paint_color.h"

#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

constexpr Color kChosenTint{0.6666667f, 1, 0.5372549f, 1};

}  // namespace

void BtnSelectPaintColor::Build() {
  object().sizeDelta = {132, 136};
  card_ = object().Add<Image>(LoadSprite("ui/card"));
  thumbnail = kit::Picture(object(), "thumbnail", "", {.at = {0, 4}, .size = {104, 104}});
  mark_ =
      kit::Picture(object(), "mark", "collection/tick", {{-12, -10}, {44, 44}, anchor::kTopRight})
          .object();
  button = kit::MakeButton(object());
}

void BtnSelectPaintColor::SetupThumbnail(const std::string& path) {
  thumbnail->sprite = ResourceExtension::GetThumbnail(path);
}

// Changes this card alone; DialogPaint first calls HideTick on the whole row.
void BtnSelectPaintColor::ShowTick() {
  card_->color = kChosenTint;
  mark_->SetActive(true);
}

void BtnSelectPaintColor::HideTick() {
  card_->color = kWhite;
  mark_->SetActive(false);
}

}  // namespace pellora
