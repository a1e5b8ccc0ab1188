/*
 * Makes the hand tap by swapping two sprites on a timer while it is active.
 */
#include "home/decoration/tutorial_manager.h"

#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "home/gui_manager.h"

namespace pellora {
namespace {

constexpr Vec2 kFromFingertip{35, -50};

}  // namespace

void TutorialManager::Build() {
  paintTut = kit::Picture(object(), "paintTut", "rigs/hand/up");
  hand1 = paintTut->sprite;
  hand2 = LoadSprite("rigs/hand/down");
}

void TutorialManager::ShowPaintTutorial(Vec2 pos) {
  SetActive(true);
  paintTut->object().SetWorldPosition(pos);
  // Added after the placing, which would otherwise overwrite it.
  paintTut->object().anchoredPosition += kFromFingertip;
}

void TutorialManager::LateUpdate() {
  timerPaintTut = isPaintTut ? timerPaintTut + DeltaTime() : 0;
  if (timerPaintTut >= maxTimerPaintTut) {
    paintTut->sprite = paintTut->sprite == hand1 ? hand2 : hand1;
    timerPaintTut = 0;
  }
  if (GUIManager::Instance) {
    // Hidden by alpha, not by deactivating: an inactive component gets no LateUpdate and could not
    // show itself again.
    paintTut->color.a = GUIManager::Instance->GetCurrentPage() == PageIndex::Decor ? 1 : 0;
  }
}

}  // namespace pellora
