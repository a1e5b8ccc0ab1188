/*
 * Builds the parts that the painting screen works with. The easel and the layer for flying paint
 * are children of the canvas and fade with it, while the outro hangs from the screen itself and so
 * stays visible. The faces, blobs and bursts are filled in one pass, so that one kind indexes all
 * three.
 */
#include "ad_scenes/painting_level_gui.h"
#include "ad_scenes/picture_frame.h"
#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

// At half scale it spans 960 by 1000 of the picture's own units.
constexpr Vec2 kWindow{480, 500};
constexpr float kPictureScale = 0.5f;
constexpr float kPaintSeconds = 0.5f;

/// Each is the colour of its kind's face.
constexpr Color kPaints[] = {Color::Hex(0xF4433C), Color::Hex(0xA94BD8), Color::Hex(0x7CCB2E),
                             Color::Hex(0xFFCA28), Color::Hex(0x2FA8F5), Color::Hex(0xFF8A1E),
                             Color::Hex(0xFF6FAE)};

}  // namespace

void PaintingLevelGui::Build() {
  BuildBoard(/*top=*/452, {.holderAt = {0, 88}, .boardBottom = 204});
  fade = {levelController->tileHolder};
  levelController->tileHolder->opacity = 0;

  BuildEasel();
  // Added after the easel, so that the blobs pass in front of the picture.
  fxContainer = canvas->AddChild("paintFlights", Stretched());
  outro_ = object().AddChild("PictureOutro", Stretched()).Add<PictureOutro>();

  // A kind without a paint would have no entry in the lists filled below.
  static_assert(std::size(kPaints) == kKinds);
  for (int kind = 0; const Color paint : kPaints) {
    icons.push_back(ResourceExtension::GetTile(kind++));
    // The paint is captured by value, since the template runs long after this loop.
    colors.emplace_back([paint](Object& blob) { kit::PaintBlob(blob, paint); });
    explosions.emplace_back([paint](Object& burst) { kit::PaintSplash(burst, paint); });
  }
}

void PaintingLevelGui::BuildEasel() {
  easel = canvas->AddChild("easel", {.at = {0, -290}, .anchor = anchor::kTop});
  Object& window = AddPictureFrame(*easel, kWindow);
  paintController =
      window.AddChild("paintController").Add<PaintController>(kPictureScale, kPaintSeconds);

  btnDone = kit::Button(*easel, "btnDone", {.label = "Done", .at = {0, -270}, .size = {300, 104}});
  btnDone->SetActive(false);
}

}  // namespace pellora
