/*
 * Offers a shuffle of the board in return for watching a video. The watch button runs whatever
 * action onBtnWatchVideoShuffleClick holds, while declining drops that action and opens the shop.
 * The two ways out are held back for a configured delay, but the watch button is there from the
 * start.
 */
#include "level_screen/loss/dialog_shuffle_ads.h"

#include "foundation/kit/kit.h"
#include "level_screen/level_ui_owner.h"
#include "state/config/remote_config_manager.h"

namespace pellora {

void DialogShuffleAds::Build() {
  Object& panel = BuildFrame({.title = "Free Shuffle", .size = {600, 740}});
  kit::Halo(panel, "halo", {0, 146}, 340);
  kit::Picture(panel, "picture", "loss/shuffle", {.at = {0, 146}});
  Object& badge = kit::Picture(panel, "badge", "ui/round_warn", {.at = {104, 58}}).object();
  txtAmount = kit::Title(badge, "txtAmount",
                         {.at = {0, 4}, .size = {64, 60}, .outline = palette::kWarn.lip});
  kit::Body(panel, "hint",
            {.text = "Watch a video to shuffle the board!", .at = {0, -36}, .size = {520, 60}});
  btnWatch =
      kit::Button(panel, "btnWatch",
                  {.label = "Watch", .icon = "icons/video", .at = {0, -140}, .size = {420, 116}});
  btnNo = kit::Button(
      panel, "btnNo",
      {.label = "No, thanks", .tone = Tone::Neutral, .at = {0, -256}, .size = {320, 92}});
}

void DialogShuffleAds::Awake() {
  BaseDialog::Awake();
  btnWatch->onClick.Subscribe(*this, [this] { Watch(); });
  btnNo->onClick.Subscribe(*this, [this] { Decline(); });
}

void DialogShuffleAds::OnEnable() {
  BaseDialog::OnEnable();
  // Read at each opening, so the badge follows the current config and not the one in force when
  // the dialog was built.
  const int amount = RemoteConfigManager::Instance().ShuffleConfigModel.videoRewardsAmount;
  txtAmount->SetText(std::to_string(amount));
  StartRoutine(ShowWaysOut());
}

// Hides the close and decline buttons, then brings both back together. With a delay of 2 they
// return after two seconds. With 0 or less the routine never waits, and they are back within the
// same run.
Routine DialogShuffleAds::ShowWaysOut() {
  btnClose->SetActive(false);
  btnNo->SetActive(false);
  const float delay = RemoteConfigManager::Instance().ShuffleConfigModel.delayShowBtnClosePopup;
  if (delay > 0) co_await Seconds(delay);
  btnClose->SetActive(true);
  btnNo->SetActive(true);
}

// With no action set, a tap does nothing, which covers one that comes after the action has run or
// been declined.
void DialogShuffleAds::Watch() {
  // A copy, since the action clears the member as it hides the dialog.
  if (const Action watch = onBtnWatchVideoShuffleClick) watch();
}

void DialogShuffleAds::Decline() {
  // Dropped before the dialog goes, so that the refused offer cannot be taken up afterwards.
  onBtnWatchVideoShuffleClick = {};
  SetActive(false);
  LevelUiOwner::Find()->ShowDialogIAP();
}

}  // namespace pellora
