#pragma once

#include "platform/analytics/file_analytics.h"
#include "platform/socket/desktop_reachability.h"
#include "platform/socket/socket_link.h"
#include "state/network/connection_manager.h"
#include "state/prefs/remote_pref.h"
#include "state/state_test.h"

namespace pellora {

/// Keeps what a screen would be told.
struct Listener : Tracked {
  void OnLeaderBoard(const SCLeaderBoard& message) { boards.push_back(message); }
  void OnChange(ConnectionEvents change) { changes.push_back(change); }

  std::vector<SCLeaderBoard> boards;
  std::vector<ConnectionEvents> changes;
};

/// The saved state with a server client, over a link of the test's choice.
class OnlineTest : public StateTest {
 protected:
  /// Once for each launch.
  template <class Link, class... Args>
  Link& GoOnline(Args&&... args) {
    Context& context = Context::Current();
    reachability = &context.Provide<Reachability, FixedReachability>();
    context.Provide<AttributionService, FileAttribution>(folder.Path());
    Link& link = context.Provide<SocketLink, Link>(std::forward<Args>(args)...);
    Stage::Current().RegisterScene("Splash", [this](Object&) { ++restarts; });
    Create<ConnectionManager>();
    return link;
  }

  static ConnectionManager& Client() { return *ConnectionManager::Instance; }
  static RemotePref& Remote() { return RemotePref::Instance(); }

  FixedReachability* reachability = nullptr;
  int restarts = 0;
};

}  // namespace pellora
