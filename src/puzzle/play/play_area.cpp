/*
 * Builds the objects that a level is played on and hands them to one LevelController. The
 * controller has to exist before the holders, because AddHolder reads the slot count and the
 * paddings from it while laying out the marks. Each container is stored in the controller as soon
 * as it is added, so the caller gets back a controller that already knows its whole play area.
 */
#include "puzzle/play/play_area.h"

#include "foundation/kit/kit.h"

namespace pellora {
namespace {

constexpr Vec2 kHolderSize{677, 148};
constexpr Vec2 kSecondHolderAt{0, -204};

/// A holder with a faint mark in each slot, so that the room that is left can be counted.
Object& AddHolder(Object& area, std::string name, Vec2 at, Anchors anchor,
                  const LevelController& controller) {
  Object& holder =
      kit::Picture(area, std::move(name), "ui/holder", {at, kHolderSize, anchor}).object();
  for (int slot = 0; slot < controller.maxHolderTileCount; ++slot) {
    // The added half puts the mark in the middle of its slot: with tiles 91 wide, slot 0 is
    // centred 45.5 past the left padding and slot 1 at 136.5.
    const float x =
        controller.holderPaddingLeft + Tile::kSize.x * (static_cast<float>(slot) + 0.5f);
    Image& mark = kit::Picture(holder, "slot", "ui/rounded",
                               {{x, controller.holderPaddingBottom}, {81, 92}, anchor::kLeft});
    mark.color = Color::Hex(0x1E0E04);
    mark.object().opacity = 0.3f;
  }
  return holder;
}

}  // namespace

LevelController& BuildPlayArea(Object& area, const PlayAreaOptions& options) {
  auto& controller = area.AddChild("levelController").Add<LevelController>();
  controller.canvas = area;
  controller.tileHolder =
      AddHolder(area, "tileHolder", options.holderAt, options.holderAnchor, controller);
  if (options.secondHolder) {
    controller.tileHolder2 =
        AddHolder(area, "tileHolder2", kSecondHolderAt, anchor::kTop, controller);
  }
  controller.boardContainer =
      area.AddChild("boardContainer", Stretched({.bottom = options.boardBottom}));
  controller.fxContainer = area.AddChild("fxContainer", Stretched());
  return controller;
}

}  // namespace pellora
