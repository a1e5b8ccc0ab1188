/*
 * Stands in for a social network on the local machine, with a shipped profile as the user and
 * sheets in place of the network's dialogs. Whether the user is logged in is kept as a flag in the
 * given folder, while the token is made anew for each object. Queries are answered from the
 * profile, and sharing and inviting only report whether the user confirmed.
 */
#include "platform/social/local_social_network.h"

#include "engine/core/context.h"
#include "engine/core/main_thread.h"
#include "platform/random_id.h"
#include "platform/shipped_data.h"
#include "platform/web/desktop_web.h"

namespace pellora {
namespace {

// Takes the sheet by value to add the cancel label shared by all dialogs. Declining is reported as
// `cancelled`, not as an error.
void Ask(Sheet sheet, const Tracked& owner, SocialNetwork::Callback done) {
  sheet.cancelLabel = "Cancel";
  Service<Overlay>().ShowSheet(sheet, owner,
                               [done](bool confirmed) { done({.cancelled = !confirmed}); });
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(const std::string& folder)
    : profile_(ReadShippedData<Profile>("social/profile.json")),
      loggedIn_(folder + "/social_login"),
      token_(RandomId()) {}

// The flag is looked at on each call, so a token is given only while it is set; the token itself
// stays the same for this object's life.
std::optional<SocialAccessToken> LocalSocialNetwork::CurrentAccessToken() const {
  if (!loggedIn_.IsSet()) return std::nullopt;
  return SocialAccessToken{.token = token_, .userId = profile_.id};
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>& /*readPermissions*/,
                               const Tracked& owner, Callback done) {
  Ask({.name = "LoginSheet",
       .title = "Log In",
       .picture = "social/" + profile_.id + "/picture",
       .text =
           "Continue as " + profile_.name + "? Pellora will see your name, picture and friends.",
       .confirmLabel = "Log In"},
      owner, [this, done](const SocialResult& result) {
        // Set before the callback, so that code in it can already get an access token.
        if (!result.cancelled) loggedIn_.Set(true);
        done(result);
      });
}

std::string LocalSocialNetwork::GraphAddress() const {
  return std::string(DesktopWeb::kSpriteScheme) + "social/";
}

void LocalSocialNetwork::Get(const std::string& query, const Tracked& owner, Callback done) {
  // Parameters are ignored: "/me?fields=id" is answered like "/me". Without a '?', `find` gives
  // npos and the whole query stays.
  const std::string path = query.substr(0, query.find('?'));
  SocialResult result;
  if (!IsLoggedIn()) {
    result.error = "not logged in";
  } else if (path == "/me") {
    // Written as a `Person`, so what `Profile` adds to it stays out of the answer.
    result.rawResult = ToJsonText<Person>(profile_);
  } else if (path == "/me/friends") {
    // Doubled braces print as single ones; with two friends the text ends in
    // "summary":{"total_count":2}}.
    result.rawResult = fmt::format(R"({{"data":{},"summary":{{"total_count":{}}}}})",
                                   ToJsonText(profile_.friends), profile_.friends.size());
  } else {
    result.error = "no such path";
  }
  // Errors take the same posted route as data, so a caller handles both alike.
  MainThread().Post(owner, [result, done] { done(result); });
}

void LocalSocialNetwork::ShareLink(const SharedLink& link, const Tracked& owner, Callback done) {
  Ask({.name = "ShareSheet",
       .title = "Share",
       .picture = "icons/share",
       .text = "Post a link to " + link.title + "?\n\"" + link.description + "\"",
       .confirmLabel = "Share"},
      owner, std::move(done));
}

void LocalSocialNetwork::AppRequest(const Invitation& invitation, const Tracked& owner,
                                    Callback done) {
  Ask({.name = "InviteSheet",
       .title = invitation.title,
       .picture = "icons/friends",
       .text = "Invite your friends?\n\"" + invitation.message + "\"",
       .confirmLabel = "Invite"},
      owner, std::move(done));
}

}  // namespace pellora
