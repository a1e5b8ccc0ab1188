/*
 * Loads the player's name, picture and friends from the social network. The login check starts the
 * profile routine and the friends request side by side; the routine fetches the picture first and
 * the name second, and a changed name goes into the saved account record and on to the server.
 * Answers to graph requests pass through one reader, which turns cancelled, failed and malformed
 * ones into nothing.
 */
#include "state/social/social_profile.h"

#include "engine/core/log.h"
#include "platform/social/sign_in_service.h"
#include "platform/social/social_network.h"
#include "platform/web/url.h"
#include "platform/web/web.h"
#include "state/network/connection_manager.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

struct NameAnswer {
  std::optional<std::string> name;

  void Members(JsonMembers& json) { json("name", name); }
};

std::optional<SocialAccessToken> CurrentLogin() {
  const auto* const social = FindService<SocialNetwork>();
  return social ? social->CurrentAccessToken() : std::nullopt;
}

/// The answer of a graph request; nothing when the request failed.
template <class Answer>
std::optional<Answer> Read(const SocialResult& result) {
  if (result.cancelled || !result.error.empty()) return std::nullopt;
  try {
    return FromJsonText<Answer>(result.rawResult);
  } catch (const JsonError& error) {
    log::Warning("Dropped an answer of the social network: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

void SocialProfile::SignInWithApple() {
  auto* const appleAuthManager = FindService<SignInService>();
  if (!appleAuthManager || !appleAuthManager->IsSupported()) return;
  appleAuthManager->LogIn({.email = true, .fullName = true}, *this, [](bool) {});
}

void SocialProfile::CheckFBLoginStatus() {
  if (!CurrentLogin()) return;
  StartRoutine(LoadProfileInfo());
  RequestListFriend();
}

Routine SocialProfile::LoadProfileInfo(Action answered) {
  const auto login = CurrentLogin();
  if (!login) co_return;
  // A login can only come from a service that was found, so `Service` has one to return here.
  auto& social = Service<SocialNetwork>();

  // The requests belong to this routine, so that stopping it drops their answers.
  const Tracked requests;
  // Both requests share this flag. The predicate resets it as it reads it, so the second wait
  // cannot pass on the first answer.
  bool done = false;
  const Until answer([&done] { return std::exchange(done, false); });

  const std::string picture = social.GraphAddress() + EscapeUrl(login->userId) +
                              "/picture?access_token=" + EscapeUrl(login->token);
  Service<Web>().FetchPicture(picture, requests, [&](Sprite avatar) {
    // Without a picture, an entry from an earlier load stays, and the name is still requested.
    if (avatar) fbAvatar[login->userId] = std::move(avatar);
    done = true;
  });
  co_await answer;

  social.Get("/me?fields=name", requests, [&](const SocialResult& result) {
    // Set before the checks, so that a failed request or a logout in the meantime still ends the
    // routine.
    done = true;
    const auto name = Read<NameAnswer>(result);
    if (!name || !social.IsLoggedIn()) return;
    if (name->name) TakeName(*name->name);
    if (answered) answered();
  });
  co_await answer;
}

void SocialProfile::TakeName(const std::string& name) {
  displayName = name;
  auto& record = RemotePref::Instance().UserInfo;
  // An unchanged name is neither saved nor sent again. With no account record, only `displayName`
  // changes.
  if (!record || record->name == name) return;
  record->name = name;
  RemotePref::Save();
  if (ConnectionManager::Instance) ConnectionManager::Instance->UpdateName(name);
}

void SocialProfile::RequestListFriend(Action done) {
  Service<SocialNetwork>().Get("/me/friends?fields=id,name", *this,
                               [this, done](const SocialResult& result) {
                                 if (const auto list = Read<FBGraphEntity>(result)) {
                                   for (const auto& entry : list->data) {
                                     // An entry without an id is skipped, while the rest of the
                                     // list still counts.
                                     if (const std::string* id = entry.Find("id"))
                                       friends.push_back(*id);
                                   }
                                 }
                                 if (done) done();
                               });
}

Sprite SocialProfile::GetSocialAvatar() const {
  // The picture is looked up by the current login's id, so a change of account does not show the
  // previous player's.
  const auto login = CurrentLogin();
  const Sprite* const avatar = login ? fbAvatar.Find(login->userId) : nullptr;
  return avatar ? *avatar : Sprite();
}

}  // namespace pellora
