#pragma once

#include "engine/ui/text.h"
#include "home/decoration/building_art.h"

namespace pellora {

/// A photograph of a building in its saved colours.
class GalleryItem : public Component {
 public:
  static constexpr float kHeightPerWidth = 16.0f / 9;

  int id = 0;

  /// The large photograph of the decoration page: in full detail, and drawn only on request.
  bool isPreviewCapture = false;

  void SetWidth(float cellWidth);
  void LoadCapturedPicture();

 private:
  void Build() override;
  void Start() override;

  Template itemPicGalleryTemplate = building_art::PlainImage;
  Handle<Object> frame;
  float width = 0;

  Handle<Object> print_;
  Handle<Text> caption_;
};

}  // namespace pellora
