#pragma once

#include <array>

#include "engine/rig/rig.h"
#include "platform/engine_names.h"

namespace pellora {

/// The word of praise for a win, which springs in whenever it is shown.
class SloganText : public Component {
 public:
  static constexpr std::array skins{"Fabulous",   "Lovely",  "Marvellous", "Phenomenal",
                                    "Remarkable", "Stellar", "Wonderful"};

  /// Raised `sloganDoneDelayTime` after it is shown, whether or not it has come to rest by then.
  Event<> OnSloganCompleted;

  /// `idx` is an index of `skins`.
  void SetupSlogan(int idx) { skeleton->SetSkin(skins.at(idx)); }

 private:
  void Build() override { skeleton = object().Add<Rig>("rigs/slogan"); }
  void OnEnable() override;

  Routine AwaitCompletion();

  Handle<Rig> skeleton;
};

}  // namespace pellora
