/*
 * Binds each online service's interface to the implementation that suits the options. The data
 * folder is looked up at once, so it has to be in place before the call. A recording scene gets
 * only the first few services, and the server comes last, chosen by whether an address is known.
 */
#include "app/online_services.h"

#include <cctype>
#include <cstdlib>

#include "local_server/local_link.h"
#include "platform/ads/house_ads.h"
#include "platform/analytics/file_analytics.h"
#include "platform/files/data_folder.h"
#include "platform/settings.h"
#include "platform/social/local_social_network.h"
#include "platform/social/sign_in_service.h"
#include "platform/socket/desktop_reachability.h"
#include "platform/socket/web_socket_link.h"
#include "platform/web/desktop_web.h"
#include "state/overlay/game_overlay.h"

namespace pellora {
namespace {

/// "br" for a desktop set to "pt_BR.UTF-8"; empty when its language names no country.
std::string DesktopCountry() {
  // getenv gives null for an unset variable, from which no string may be built.
  const char* const setting = std::getenv("LANG");
  const std::string language = setting ? setting : "";
  const std::size_t mark = language.find('_');
  if (mark == std::string::npos) return "";
  std::string country = language.substr(mark + 1, 2);
  // tolower is undefined for negative values, which a plain char can hold, so each letter goes
  // through unsigned char.
  for (char& letter : country)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // "en_GB.UTF-8" is cut to "GB", lowered to "gb" and answered as "uk".
  return country == "gb" ? "uk" : country;
}

void ProvideServer(Context& context, const Options& options) {
  // The command line wins over the settings; when both are empty, the built-in server is used.
  const std::string& url =
      options.server.empty() ? InstallationSettings().Endpoint() : options.server;
  if (url.empty()) {
    context.Provide<Reachability, FixedReachability>();
    context.Provide<SocketLink, local_server::LocalLink>(
        Service<DataFolder>().PathOf("local_server"), options.attended ? DesktopCountry() : "");
  } else {
    const ServerAddress server = ServerAddress::Parse(url);
    context.Provide<Reachability, DesktopReachability>(server);
    context.Provide<SocketLink, WebSocketLink>(server);
  }
}

}  // namespace

void ProvideOnlineServices(Context& context, const Options& options) {
  const std::string& folder = Service<DataFolder>().Path();
  context.Provide<Overlay, GameOverlay>();
  context.Provide<Web, DesktopWeb>(options.attended);
  context.Provide<SignInService, NoSignIn>();
  context.Provide<SocialNetwork, LocalSocialNetwork>(folder);
  if (!options.scene.empty()) return;

  context.Provide<AnalyticsService, FileAnalytics>(folder);
  context.Provide<AttributionService, FileAttribution>(folder);
  context.Provide<AdsService, HouseAds>(folder);
  ProvideServer(context, options);
}

}  // namespace pellora
