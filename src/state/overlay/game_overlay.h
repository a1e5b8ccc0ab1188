#pragma once

#include "engine/scene/component.h"
#include "platform/desktop/overlay.h"

namespace pellora {

/// Puts sheets and ads on the running stage, where they stay across scene loads: the banner just
/// over the scene, and the others over the cloud too.
class GameOverlay final : public Overlay {
 public:
  void ShowSheet(const Sheet& sheet, const Tracked& owner,
                 std::function<void(bool)> answered) override;
  void ShowCard(const AdCard& card, const Tracked& owner, std::function<void(bool)> ended) override;
  void ShowBanner(int campaign, BannerSize size, AdPosition position) override;
  void HideBanner() override;

 private:
  Handle<Object> banner_;
};

}  // namespace pellora
