#pragma once

#include <string_view>

#include "platform/web/web.h"

namespace pellora {

/// Opens links with the desktop's programs. It never uses the network itself: the pictures that it
/// can fetch are the game's own sprites, at "sprite:<path>".
class DesktopWeb final : public Web {
 public:
  static constexpr std::string_view kSpriteScheme = "sprite:";

  /// Without `opensLinks` a link is only logged, as suits a run that nobody watches.
  explicit DesktopWeb(bool opensLinks) : opensLinks_(opensLinks) {}

  void OpenUrl(const std::string& address) override;
  void FetchPicture(const std::string& address, const Tracked& owner,
                    std::function<void(Sprite)> done) override;

 private:
  bool opensLinks_;
};

}  // namespace pellora
