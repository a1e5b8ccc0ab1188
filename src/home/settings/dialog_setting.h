#pragma once

#include "engine/ui/input_field.h"
#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// The player's switches, name and account, the links, and during a level the way home.
class DialogSetting final : public BaseDialog<DialogSetting> {
 private:
  bool ClosesOnTouchOutside() const override { return false; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void ShowName();
  void EditName();
  void ChangeName(const std::string& typed);

  void LogIn();
  void OnLoginAnswered();
  void LogOut();

  /// Ends when the dialog closes, like every routine.
  Routine LoadProfile();
  void ShowProfile();
  void ShowLoggedIn(bool loggedIn);

  void LeaveLevel();

  // dialog_setting_view.cpp
  void Build() override;
  void BuildAccount(Object& card);

  /// Makes room for `BtnHome`, and greys what only works at home.
  void ShowForLevel(bool inLevel);

  Handle<Button> BtnPrivacy;
  Handle<Button> BtnSupport;
  Handle<Button> BtnFacebook;
  Handle<Button> BtnHome;
  Handle<Button> BtnEditName;
  Handle<Button> BtnLogout;
  Handle<Button> BtnApple;
  Handle<Button> BtnGiftCode;
  Handle<Button> BtnClearData;
  Handle<Text> TxtUserName;
  Handle<Text> TxtSignIn;
  Handle<Text> TxtDisplayName;
  Handle<Text> TxtVersion;
  Handle<InputField> InputName;
  Handle<Image> avatar;
  Handle<Object> profile;
  Handle<Object> guest_;
  Handle<Button> namePlate_;
};

}  // namespace pellora
