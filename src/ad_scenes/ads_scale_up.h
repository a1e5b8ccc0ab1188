#pragma once

#include "ad_scenes/recording_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace pellora {

class PaintController;

/// The operator's form for a picture that furnishes itself. The form leaves the screen to the show,
/// and a tap brings it back.
class AdsScaleUp : public RecordingScene {
 public:
  /// Starts the show, or else says on the error line which field is wrong.
  void OnBtnStartClick();

 private:
  void BuildContent() override;
  void Awake() override;

  void ShowError(const std::string& message);

  Handle<PaintController> paintController;
  Handle<Button> btnStart;
  Handle<InputField> option;
  Handle<InputField> map;
  Handle<InputField> delay;
  Handle<InputField> scaleUp;
  Handle<Text> err;
  /// Behind the form, until there is a picture.
  Handle<Object> scenery_;
  Handle<Object> form_;
  Handle<Button> btnShowForm_;
};

}  // namespace pellora
