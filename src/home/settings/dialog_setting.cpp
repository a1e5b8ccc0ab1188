/*
 * Handles what the player does in the settings: links, name, social account and leaving a level.
 * `OnEnable` brings the view in line with the game state, the stored name and the login at each
 * opening. Names and login data live in `RemotePref`, while the social name and picture come from
 * `GameController`, so the dialog keeps no copy of its own. Actions that need the server pass
 * `RequireServer` first.
 */
#include "home/settings/dialog_setting.h"

#include "home/settings/server_gate.h"
#include "level_screen/level_gui.h"
#include "platform/social/social_network.h"
#include "platform/web/url.h"
#include "platform/web/web.h"
#include "puzzle/play/level_controller.h"
#include "state/controller/game_controller.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

bool InLevel() { return GameController::Instance->state == GameState::Puzzle; }

// Gives an empty string both when there is no user record yet and when the record has no name.
std::string StoredName() {
  const auto& record = RemotePref::Instance().UserInfo;
  return record ? record->name.value_or("") : "";
}

// Strips spaces only, not tabs. In "  Ann Lee " the first letter is at 2 and the last at 8, so 8 -
// 2 + 1 = 7 characters are kept. Text made of spaces alone gives an empty string.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void WriteToSupport() {
  // The subject is escaped because it becomes part of a URL, where a plain space or "&" would
  // break it.
  Service<Web>().OpenUrl(std::string("mailto:") + Config::EMAIL_SUPPORT() +
                         "?subject=" + EscapeUrl(Config::EMAIL_SUBJECT));
}

}  // namespace

void DialogSetting::Awake() {
  BaseDialog::Awake();
  BtnSupport->onClick.Subscribe(*this, WriteToSupport);
  BtnPrivacy->onClick.Subscribe(*this, [] { Service<Web>().OpenUrl(Config::PRIVACY_POLICY()); });
  BtnFacebook->onClick.Subscribe(*this, [this] { LogIn(); });
  BtnHome->onClick.Subscribe(*this, [this] { LeaveLevel(); });
  BtnEditName->onClick.Subscribe(*this, [this] { EditName(); });
  namePlate_->onClick.Subscribe(*this, [this] { EditName(); });
  BtnLogout->onClick.Subscribe(*this, [this] { LogOut(); });
  BtnApple->onClick.Subscribe(*this, [] { GameController::Instance->SignInWithApple(); });
  BtnGiftCode->onClick.Subscribe(*this, [] {
    if (!InLevel()) GUIManager::Instance->ShowDialogGiftCode();
  });
  BtnClearData->onClick.Subscribe(*this, [] { GUIManager::Instance->ShowDialogClearData(); });
  InputName->onEndEdit.Subscribe(*this, [this](const std::string& typed) { ChangeName(typed); });
}

void DialogSetting::OnEnable() {
  BaseDialog::OnEnable();
  ShowForLevel(InLevel());
  // This button has the same place in the guest row as `BtnFacebook`, so only one of them may
  // show.
  BtnApple->SetActive(false);
  ShowName();

  const bool loggedIn = Service<SocialNetwork>().IsLoggedIn();
  ShowLoggedIn(loggedIn);
  if (!loggedIn) return;
  ShowProfile();
  const GameController& game = *GameController::Instance;
  // The profile is fetched only while the name or the picture is lacking. `ShowProfile` has
  // already put up whatever is known.
  if (game.displayName.empty() || !game.GetSocialAvatar()) StartRoutine(LoadProfile());
}

void DialogSetting::Start() {
  if (ConnectionManager::Instance) ConnectionManager::Instance->Register(*this);
  TxtVersion->SetText("Version: " PELLORA_VERSION);
}

void DialogSetting::ShowName() {
  const std::string name = StoredName();
  InputName->SetActive(false);
  TxtUserName->SetText(name);
  // Without a name the label keeps the "Sign in" text that it was built with.
  if (!name.empty()) TxtSignIn->SetText(name);
}

void DialogSetting::EditName() {
  // The server's record would replace a name that it has never heard of.
  if (!RequireServer()) return;
  InputName->SetText(StoredName());
  InputName->SetActive(true);
  InputName->Activate();
}

// Whatever was typed, this ends in `ShowName`, which closes the field and puts the stored name
// back on the plate. A blank, unchanged or refused name therefore simply disappears.
void DialogSetting::ChangeName(const std::string& typed) {
  const std::string name = Trimmed(typed);
  // The server is asked for last, so blank or unchanged input does not get that far.
  if (!name.empty() && name != StoredName() && RequireServer()) {
    auto& record = RemotePref::Instance().UserInfo;
    if (!record) record.emplace();
    record->name = name;
    RemotePref::Save();
    ConnectionManager::Instance->UpdateName(name);
  }
  ShowName();
}

void DialogSetting::LogIn() {
  auto& social = Service<SocialNetwork>();
  // The button is only greyed during a level, so the level is tested here as well.
  if (InLevel() || !RequireServer() || social.IsLoggedIn()) return;
  social.LogIn({"public_profile", "user_friends"}, *this,
               [this](const SocialResult&) { OnLoginAnswered(); });
}

void DialogSetting::OnLoginAnswered() {
  const auto login = Service<SocialNetwork>().CurrentAccessToken();
  // No token means that the login did not succeed, and nothing has been changed yet.
  if (!login) return;
  RemotePref::Instance().AccessToken = login->token;
  RemotePref::Instance().FacebookId = login->userId;
  ConnectionManager::Instance->Send(
      CSSocialLogin{.accessToken = login->token,
                    .socialId = login->userId,
                    .socialType = CSSocialLogin::SOCIAL_TYPE_FACEBOOK});
  StartRoutine(LoadProfile());
  // The server's answer ends this scene, so the friends are left to what outlives it.
  GameController::Instance->RequestListFriend();
}

void DialogSetting::LogOut() {
  Service<SocialNetwork>().LogOut();
  RemotePref::Instance().AccessToken = "";
  RemotePref::Instance().FacebookId = "";
  // The app controller outlives the restart, and these are no longer the player's.
  GameController::Instance->displayName.clear();
  GameController::Instance->friends.clear();
  ShowLoggedIn(false);
  // The local logout above works without a connection; the server is told only if there is one.
  if (ConnectionManager::Instance) ConnectionManager::Instance->Send(CSSocialLogout{});
}

Routine DialogSetting::LoadProfile() {
  // The callback writes to this local by reference. That holds because the routine's frame keeps
  // it alive while the request is awaited.
  bool answered = false;
  co_await GameController::Instance->LoadProfileInfo([&answered] { answered = true; });
  ShowProfile();
  // After a failed name request only the picture may change.
  if (!answered) co_return;
  ShowLoggedIn(true);
  TxtUserName->SetText(StoredName());
}

// Sets only what has arrived, so a picture without a name, or the reverse, leaves the other part
// as it was.
void DialogSetting::ShowProfile() {
  const GameController& game = *GameController::Instance;
  if (const Sprite picture = game.GetSocialAvatar()) avatar->sprite = picture;
  if (!game.displayName.empty()) TxtDisplayName->SetText(game.displayName);
}

void DialogSetting::ShowLoggedIn(bool loggedIn) {
  profile->SetActive(loggedIn);
  guest_->SetActive(!loggedIn);
}

// Reads from the running level, so it may only be called during one. `ShowForLevel` sees to that
// by hiding `BtnHome` elsewhere.
void DialogSetting::LeaveLevel() {
  const LevelGui& level = GUIManager::Instance->LevelScreen();
  GUIManager::Instance->ShowDialogQuitGame(level.levelController->CollectedGoldenTiles(),
                                           level.levelProperty.playType);
}

}  // namespace pellora
