/*
 * Passes links to the desktop and answers each picture request through a posted callback.
 */
#include "platform/web/desktop_web.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/window/system.h"

namespace pellora {

void DesktopWeb::OpenUrl(const std::string& address) {
  log::Info("Opening {}", address);
  if (opensLinks_ && !engine::OpenUrl(address)) log::Warning("No program took the link");
}

void DesktopWeb::FetchPicture(const std::string& address, const Tracked& owner,
                              std::function<void(Sprite)> done) {
  // Drops a query: "sprite:a/b?x=1" becomes "sprite:a/b". Without a '?', `find` gives `npos` and
  // the whole address stays.
  const std::string place = address.substr(0, address.find('?'));
  Sprite picture;
  if (place.starts_with(kSpriteScheme)) picture = FindSprite(place.substr(kSpriteScheme.size()));
  // An address of another scheme is answered too, with the empty sprite.
  MainThread().Post(owner, [picture, done] { done(picture); });
}

}  // namespace pellora
