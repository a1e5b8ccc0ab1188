#pragma once

#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

class PaintController;

/// The end of a painting film: a camera flash, and the framed picture swings in under the game's
/// title. Its object fills the screen, and keeps touches from the board while it is on show.
class PictureOutro : public Component {
 public:
  /// Shows the painter's picture as it now is.
  void Play(const PaintController& painter);

  /// Stops wherever it is, and takes all of its pieces off the screen.
  void Hide();

 private:
  void Build() override;
  void BuildEndCard();

  void Flash();
  Routine SwingIn();

  Handle<Image> shadow;
  Handle<Object> frame;
  Handle<Object> outro;
  Handle<Object> title;
  Handle<Image> white;
  Handle<Object> paper_;
  Handle<Object> photo_;
};

}  // namespace pellora
