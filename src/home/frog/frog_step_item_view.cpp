#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/frog/frog_step_item.h"

namespace pellora {
namespace {

constexpr Vec2 kLeafSize{264, 156};

/// Gives `row` the size of its picture, with the pivot `seatY` above the picture's lower edge.
FrogStepItem& BuildRow(Object& row, std::string_view sprite, float seatY) {
  Image& scenery = kit::Picture(row, "scenery", sprite);
  const Vec2 size = scenery.object().Size();
  row.SetSize(size);
  row.pivot.y = seatY / size.y;
  // The rows overlap by a hair, so that no seam opens between them at any scale.
  scenery.fit = Image::Fit::Stretch;
  scenery.object().SetSize(size + Vec2{0, 2});
  return row.Add<FrogStepItem>();
}

Rig& AddLeaf(Object& row, const Placement& placement) {
  return row.AddChild("leaf", placement).Add<Rig>("rigs/leaf");
}

}  // namespace

FrogStepItem& FrogStepItem::BuildStartLand(Object& row) {
  FrogStepItem& step = BuildRow(row, "pond/start", 384);
  step.isStartLand = true;
  return step;
}

FrogStepItem& FrogStepItem::BuildLeaf(Object& row, int number) {
  // The leaves zigzag, each with its gift on a stone across the water.
  const float side = number % 2 == 1 ? -1 : 1;
  const Vec2 leafAt{side * 112, 4};
  FrogStepItem& step = BuildRow(row, side < 0 ? "pond/odd" : "pond/even", 115);

  step.navigator = kit::Picture(row, "navigator", "pond/marker", {.at = leafAt + Vec2{0, -8}});
  step.gift =
      row.AddChild("gift", {.at = {-side * 160, 28}, .size = {104, 120}}).Add<Rig>("rigs/gift_box");
  kit::Tag(row, "number", std::to_string(number), {.at = {-side * 160, -62}, .size = {60, 38}});
  step.leaf = AddLeaf(row, {.at = leafAt, .size = kLeafSize});
  return step;
}

FrogStepItem& FrogStepItem::BuildEndLand(Object& row) {
  FrogStepItem& step = BuildRow(row, "pond/end", 190);
  step.isEndLand = true;
  step.leaf = AddLeaf(row, {{-150, 66}, kLeafSize * 0.66f, anchor::kBottom});

  Object& treasure = row.AddChild("treasure", {.at = {0, 404}, .anchor = anchor::kBottom});
  kit::Halo(treasure, "halo", {}, 380);
  step.gift = treasure.AddChild("gift", {.size = {187, 170}}).Add<Rig>("rigs/chest");
  step.gift->SetSkin("Chest4");
  kit::Sparkle(treasure.AddChild("sparkle"), {260, 200});
  return step;
}

}  // namespace pellora
