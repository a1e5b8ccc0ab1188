/*
 * Paints a picture item by item in the order of the triples. NewGame resets the item count, and
 * BeginLevel clears the picture for it.
 */
#include "ad_scenes/level_gui_ads_make_over.h"

#include <numeric>

#include "engine/input/input.h"

namespace pellora {
namespace {

constexpr int kPictures = 3;

}  // namespace

void LevelGuiAdsMakeOver::Awake() {
  PaintingLevelGui::Awake();
  Instance = this;
  tileIds.resize(kKinds);
  std::iota(tileIds.begin(), tileIds.end(), 0);
}

void LevelGuiAdsMakeOver::Update() {
  const Input& input = Input::Current();
  if (input.GetKeyDown("R")) {
    NewGame();
  } else if (input.GetKeyDown("N")) {
    NextBoard();
  } else if (input.GetKeyDown("P")) {
    picId = (picId + 1) % kPictures;
    NewGame();
  }
}

void LevelGuiAdsMakeOver::NewGame() {
  itemIndex = 0;
  Play(layouts.at(layoutId));
}

void LevelGuiAdsMakeOver::NextBoard() {
  if (++layoutId >= std::ssize(layouts)) layoutId = 0;
  NewGame();
}

void LevelGuiAdsMakeOver::BeginLevel() {
  PaintingLevelGui::BeginLevel();
  // Before the load, as a blob landing later would paint an item of the new picture.
  CancelFlights();
  paintController->LoadPictureWithIndex(picId);
}

void LevelGuiAdsMakeOver::OnTriple(int kind, Vec2 from) {
  // Seven kinds share three colours: kind 4 gives 4 % 3 + 1 = 2.
  FlyPaint(kind, from, itemIndex++, kind % PaintController::kColours + 1);
}

}  // namespace pellora
