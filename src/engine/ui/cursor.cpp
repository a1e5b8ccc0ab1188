/*
 * Shows a sprite at the pointer through a single image object, made when the first real sprite is
 * set and reused afterwards. An empty sprite only deactivates it.
 */
#include "engine/ui/cursor.h"

#include <climits>

#include "engine/core/context.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

class CursorImage : public Image {
 public:
  Vec2 hotSpot;

  void FollowPointer() {
    // The hot spot counts downwards while world y goes up, hence the mixed signs: {4, 6} puts the
    // top left corner 4 left of and 6 above the pointer.
    object().SetWorldPosition(Input::Current().PointerPosition() + Vec2{-hotSpot.x, hotSpot.y});
  }

 private:
  void LateUpdate() override { FollowPointer(); }
};

struct Cursor {
  Handle<CursorImage> image;
};

}  // namespace

void SetCursor(const Sprite& image, Vec2 hotSpot) {
  Handle<CursorImage>& shown = AppLocal<Cursor>().image;
  if (!shown) {
    if (!image) return;
    Object& object = Stage::Current().Scene().AddChild("Cursor", {.pivot = {0, 1}});
    object.KeepAcrossScenes(INT_MAX);
    shown = object.Add<CursorImage>();
  }
  shown->sprite = image;
  shown->hotSpot = hotSpot;
  shown->SetActive(static_cast<bool>(image));
  // Needs the new sprite in place, since the size is read from it.
  if (image) shown->SetNativeSize();
  shown->FollowPointer();
}

Sprite CurrentCursor() {
  const Handle<CursorImage>& shown = AppLocal<Cursor>().image;
  return shown ? shown->sprite : Sprite();
}

}  // namespace engine
