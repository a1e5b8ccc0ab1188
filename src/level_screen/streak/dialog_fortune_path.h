#pragma once

#include "engine/ui/text.h"
#include "foundation/dialog/base_dialog.h"

namespace pellora {

class FortuneTrack;

/// Stands between the home page's Play button and the level, to show what the next wins would earn.
class DialogFortunePath : public BaseDialog<DialogFortunePath> {
 private:
  static constexpr int total = 3;

  void Build() override;
  void Awake() override;
  void OnEnable() override;
  bool ClosesOnTouchOutside() const override { return false; }

  void Play();

  Handle<Text> level;
  Handle<FortuneTrack> track;
  Handle<Button> btnPlay;
};

}  // namespace pellora
