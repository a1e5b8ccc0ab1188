#include "home/home_page/home_scenery.h"

#include <algorithm>

#include "foundation/kit/kit.h"

namespace pellora {

void HomeScenery::Build() {
  background_ = kit::Background(object(), "background", "backgrounds/home");
  life_ = object().AddChild("life").Add<Rig>("rigs/home_scenery");
  int track = 0;
  for (const char* animation : {"FarClouds", "NearClouds", "Roam", "Smoke", "Flap"}) {
    life_->Play(animation, {.loop = true, .track = track++});
  }
}

void HomeScenery::LateUpdate() {
  if (!background_->sprite) return;
  // Zoomed as the picture is, so that the sails stay on their mill at any shape of screen.
  const Vec2 room = object().Size();
  const Vec2 picture = background_->sprite->size;
  life_->object().SetScale(std::max(room.x / picture.x, room.y / picture.y));
}

}  // namespace pellora
