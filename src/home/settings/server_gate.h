#pragma once

#include "engine/text/localization.h"
#include "home/gui_manager.h"
#include "state/network/connection_manager.h"

namespace pellora {

/// Whether the server can be asked for something now. If not, a toast tells the player why.
inline bool RequireServer() {
  const auto reason = ConnectionManager::WhyOffline();
  if (reason) GUIManager::Instance->ShowToast(Localize(*reason));
  return !reason;
}

}  // namespace pellora
