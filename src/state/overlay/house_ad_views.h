#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/desktop/overlay.h"

namespace pellora {

/// A full-screen ad for one of the game's features, which counts down and then removes itself.
class HouseAdCard final : public Component {
 public:
  explicit HouseAdCard(const AdCard& card) : card_(card) {}

  /// Tells whether it ran its whole time.
  Event<bool> OnEnded;

 private:
  void Build() override;
  void Update() override;
  void ShowTime();
  void End(bool ranOut);

  AdCard card_;
  float elapsed_ = 0;
  Handle<Image> progress_;
  Handle<Text> countdown_;
};

/// Makes `root` a strip along the screen's edge that advertises one of the game's features.
void BuildHouseBanner(Object& root, int campaign, BannerSize size, AdPosition position);

}  // namespace pellora
