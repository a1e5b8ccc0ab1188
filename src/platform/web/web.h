#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "platform/engine_names.h"

namespace pellora {

/// Links and pictures outside the game.
class Web {
 public:
  virtual ~Web() = default;

  /// Hands a page, store or mail address to the system.
  virtual void OpenUrl(const std::string& address) = 0;

  /// Answers in a later frame, if `owner` still exists, with an empty sprite on failure.
  virtual void FetchPicture(const std::string& address, const Tracked& owner,
                            std::function<void(Sprite)> done) = 0;
};

}  // namespace pellora
