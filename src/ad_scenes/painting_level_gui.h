#pragma once

#include "ad_scenes/paint_controller.h"
#include "ad_scenes/picture_outro.h"
#include "ad_scenes/recording_level_gui.h"
#include "engine/ui/button.h"

namespace pellora {

/// A level screen under a picture that its triples paint, with a Done button that plays the outro.
class PaintingLevelGui : public RecordingLevelGui {
 public:
  Handle<PaintController> paintController;

  void StartAnim() override;

 protected:
  /// How many kinds have a face and a paint.
  static constexpr int kKinds = 7;

  void Build() override;
  void Awake() override;
  void BeginLevel() override;

  /// A triple has been collected, with its middle tile at the world position `from`.
  virtual void OnTriple(int kind, Vec2 from) = 0;

  /// Sends a blob of the kind's paint spiralling onto an item, which takes `colour` as it lands.
  void FlyPaint(int kind, Vec2 from, int item, int colour);

  /// The blobs in flight vanish, and paint nothing.
  void CancelFlights();

  /// The framed picture, above the board.
  Handle<Object> easel;

  /// By kind.
  std::vector<Sprite> icons;

 private:
  void BuildEasel();
  void ShowDone();
  void PlayOutro();

  // By kind.
  std::vector<Template> colors;
  std::vector<Template> explosions;

  /// What fades in at each start.
  std::vector<Handle<Object>> fade;
  Handle<Object> fxContainer;
  Handle<Button> btnDone;
  Handle<PictureOutro> outro_;
};

}  // namespace pellora
