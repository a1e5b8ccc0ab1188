#pragma once

#include "engine/scene/component.h"
#include "home/decoration/building_art.h"

namespace pellora {

/// A bare picture of one building, as it was saved when this started.
class PicGallery : public Component {
 public:
  int id = 0;
  Template itemPicGalleryTemplate = building_art::PlainImage;
  Handle<Object> frame;

 private:
  void Build() override { frame = object().AddChild("frame"); }
  void Start() override {
    building_art::DrawSnapshot(id, *frame, itemPicGalleryTemplate, building_art::Detail::Full);
  }
};

}  // namespace pellora
