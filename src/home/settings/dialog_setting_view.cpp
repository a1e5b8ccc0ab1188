/*
 * Lays out the settings dialog: a card of switches, the account card, a grid of four buttons, the
 * home button and the version line. `Build` creates everything once, including parts that exclude
 * each other, such as the guest and profile rows. Which of them show is decided later, by
 * `ShowForLevel` here and by `ShowLoggedIn` and `ShowName` in the dialog's logic. Apart from the
 * version line, the panel's parts hang from its top edge, so it can grow at the bottom for the
 * home button.
 */
#include "engine/text/localization.h"
#include "foundation/kit/kit.h"
#include "home/settings/dialog_setting.h"
#include "home/settings/switch_toggle.h"

namespace pellora {
namespace {

constexpr Vec2 kPanelSize{640, 880};
// Added to the panel's height during a level, which makes 880 + 124 = 1004.
constexpr float kHomeButtonRoom = 124;
constexpr int kLongestName = 24;

/// The left part of the account card's upper row.
struct Identity {
  // Both are references to parts owned by the row, handed back so that the caller can keep handles
  // to them.
  Image& picture;
  Text& name;
};

// Serves the guest row and the profile row alike, so that avatar, name and status stay in the same
// place when one row replaces the other.
Identity AddIdentity(Object& row, std::string textName, const std::string& status) {
  Image& picture = kit::Picture(row, "avatar", "ui/avatar", {.at = {-214, 0}, .size = {88, 88}});
  kit::Picture(row, "frame", "ui/avatar_frame", {.at = {-214, 0}, .size = {102, 102}});
  Text& name = kit::Caption(row, std::move(textName),
                            {.at = {-36, 18}, .size = {226, 44}, .align = Align::Left});
  kit::Body(
      row, "status",
      {.text = status, .at = {-36, -20}, .size = {226, 34}, .fontSize = 24, .align = Align::Left});
  return {picture, name};
}

// `y` counts from the panel's top edge, so it is negative for a card inside the panel.
Object& AddCard(Object& panel, std::string name, float y, float height) {
  return kit::Picture(panel, std::move(name), "ui/inset", {{0, y}, {560, height}, anchor::kTop})
      .object();
}

}  // namespace

void DialogSetting::Build() {
  Object& panel = BuildFrame({.title = "Settings", .size = kPanelSize});

  Object& switches = AddCard(panel, "switches", -188, 208);
  const auto addSwitch = [&](std::string name, float x, SwitchToggle::SettingType type) {
    switches.AddChild(std::move(name), {.at = {x, 0}, .size = {170, 190}}).Add<SwitchToggle>(type);
  };
  addSwitch("SwitchMusic", -180, SwitchToggle::SettingType::Music);
  addSwitch("SwitchSound", 0, SwitchToggle::SettingType::Sound);
  addSwitch("SwitchVibration", 180, SwitchToggle::SettingType::Vibration);

  BuildAccount(AddCard(panel, "account", -424, 232));

  const auto addButton = [&](std::string name, std::string label, std::string icon, Tone tone,
                             Vec2 at) -> Button& {
    return kit::Button(panel, std::move(name),
                       {.label = std::move(label),
                        .icon = std::move(icon),
                        .tone = tone,
                        .at = at,
                        .size = {274, 92},
                        .anchor = anchor::kTop});
  };
  // The four buttons form a grid with even gaps: columns are 286 apart for a width of 274, and
  // rows 104 apart for a height of 92, which leaves 12 units both ways.
  BtnGiftCode = addButton("BtnGiftCode", "Gift Code", "icons/gift", Tone::Reward, {-143, -608});
  BtnSupport = addButton("BtnSupport", "Support", "icons/mail", Tone::Neutral, {143, -608});
  BtnPrivacy = addButton("BtnPrivacy", "Privacy", "icons/lock", Tone::Neutral, {-143, -712});
  BtnClearData = addButton("BtnClearData", "Clear Data", "", Tone::Warn, {143, -712});

  BtnHome =
      kit::Button(panel, "BtnHome",
                  {.label = "Home", .icon = "icons/home", .at = {0, -830}, .anchor = anchor::kTop});
  // Tied to the bottom edge, so it moves down with the edge when the panel grows and leaves the
  // space to `BtnHome`.
  TxtVersion = kit::Body(panel, "TxtVersion",
                         {.at = {0, 78},
                          .fontSize = 24,
                          .color = palette::kInk.WithAlpha(0.7f),
                          .anchor = anchor::kBottom});
}

void DialogSetting::BuildAccount(Object& card) {
  // Used for both rows, which lie on top of each other. `ShowLoggedIn` keeps exactly one of them
  // active.
  const Placement upperRow{.at = {0, 48}, .size = {560, 110}};
  const Vec2 buttonAt{178, -2};
  const Vec2 buttonSize{180, 84};

  guest_ = card.AddChild("guest", upperRow);
  TxtSignIn = AddIdentity(*guest_, "TxtSignIn", "Playing as a guest").name;
  // Stands until `ShowName` finds a stored name to put here. The avatar of this row is not kept,
  // since it does not change.
  TxtSignIn->SetText(Localize("Sign in"));
  BtnFacebook =
      kit::Button(*guest_, "BtnFacebook", {.label = "Log in", .at = buttonAt, .size = buttonSize});
  BtnApple =
      kit::Button(*guest_, "BtnApple", {.label = "Sign in", .at = buttonAt, .size = buttonSize});

  profile = card.AddChild("profile", upperRow);
  const Identity player = AddIdentity(*profile, "TxtDisplayName", "Logged in");
  avatar = player.picture;
  TxtDisplayName = player.name;
  BtnLogout =
      kit::Button(*profile, "BtnLogout",
                  {.label = "Log out", .tone = Tone::Neutral, .at = buttonAt, .size = buttonSize});

  kit::Caption(card, "nameLabel",
               {.text = "Name", .at = {-214, -62}, .size = {102, 40}, .fontSize = 28});
  // The plate and the input field share this placement. The field is added later, so while a name
  // is being edited it covers the plate, and hiding it brings the plate back.
  const Placement field{.at = {14, -62}, .size = {334, 72}};
  Object& plate = kit::Picture(card, "namePlate", "ui/input", field).object();
  // Turns the whole plate into a button, so a tap on the name starts an edit just as the pencil
  // does.
  namePlate_ = kit::MakeButton(plate);
  TxtUserName = kit::Caption(plate, "TxtUserName", {.size = {296, 48}, .align = Align::Left});
  InputName = kit::Picture(card, "InputName", "ui/input", field).object().Add<InputField>();
  InputName->characterLimit = kLongestName;
  InputName->placeholder->SetText(Localize("Your name"));
  BtnEditName = kit::RoundButton(card, "BtnEditName",
                                 {.icon = "settings/pencil", .at = {230, -63}, .size = 76});
}

void DialogSetting::ShowForLevel(bool inLevel) {
  BtnHome->SetActive(inLevel);
  // The parent is the panel. Its height is computed from the constant instead of being added to,
  // so opening the dialog repeatedly, in a level or at home, cannot make it creep.
  BtnHome->object().Parent()->sizeDelta.y = kPanelSize.y + (inLevel ? kHomeButtonRoom : 0);
  // Both cases set a tone, because the same dialog may open at home after a level and must then
  // lose the grey. The tone is only the visible half: the click handlers test for a level
  // themselves.
  kit::SetTone(BtnGiftCode, inLevel ? Tone::Disabled : Tone::Reward);
  kit::SetTone(BtnFacebook, inLevel ? Tone::Disabled : Tone::Go);
}

}  // namespace pellora
