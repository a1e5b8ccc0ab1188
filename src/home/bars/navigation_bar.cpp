/*
 * Keeps the tabs and the paged view in step: a tap turns the view, and the view's page change
 * event then selects the tab. The view and PageIndex count pages from 1, while UpdateNavigationBar
 * counts from 0, hence the page - 1 passed to it here.
 */
#include "home/bars/navigation_bar.h"

#include "engine/ui/button.h"
#include "foundation/constants.h"
#include "home/collection/collection_page.h"
#include "home/decoration/taviq_page.h"
#include "state/audio/vibration_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kStartPageDelay = 0.1f;

/// Takes the raised tab and its badge out of sight as well.
constexpr float kHiddenDepth = 150;

}  // namespace

void NavigationBar::Awake() {
  if (!Instance) Instance = this;
}

void NavigationBar::Start() {
  for (int page = 1; page <= pagedRect->PageCount(); ++page) {
    ButtonOf(page).object().Get<Button>()->onClick.Subscribe(*this, [this, page] {
      VibrationManager::VibrateRigid();
      // No page turn is needed here, so the tab and its page are refreshed directly.
      if (page == pagedRect->CurrentPage()) return UpdateNavigationBar(page - 1);
      pagedRect->SetCurrentPage(page);
    });
  }
  pagedRect->onPageChanged.Subscribe(*this, [this](int page) { UpdateNavigationBar(page - 1); });
  // Asked now: by the time of the jump, the decoration page has marked its tutorial as shown.
  const int startPage = AppUtils::CanShowDecorTut() ? PageIndex::Decor : PageIndex::Home;
  tween::DelayedCall(*this, kStartPageDelay, [this, startPage] { JumpTo(startPage); });
}

void NavigationBar::JumpTo(int page) {
  // When the view already stands on the page, the tab is selected here rather than left to a page
  // change.
  if (page == pagedRect->CurrentPage()) UpdateNavigationBar(page - 1);
  pagedRect->SetCurrentPage(page, /*slide=*/false);
}

void NavigationBar::UpdateNavigationBar(int currentPage) {
  const int selected = currentPage + 1;
  // Runs on each selection, so leaving the decoration page also hides its upgrade buttons.
  TaviqPage::Instance->ShowAllBtnUpgrade(selected == PageIndex::Decor);
  for (int page = 1; page <= pagedRect->PageCount(); ++page) {
    ButtonOf(page).SetSelected(page == selected);
  }
  if (selected == PageIndex::Collection) CollectionPage::Instance->RefreshJourneyTab();
}

void NavigationBar::CheckDaily() {
  const PlayerPref& player = PlayerPref::Instance();
  const bool unlocked =
      player.Level >= RemoteConfigManager::Instance().DailyQuestConfigModel.firstLevelToShow;
  // With no DailyQuestCompleted record there is no badge, even at an unlocked level.
  ButtonOf(PageIndex::Daily)
      .ShowNotify(unlocked && player.DailyQuestCompleted &&
                  !player.DailyQuestCompleted->contains(WallClock().Today().ToString()));
}

void NavigationBar::Show() {
  pagedRect->swipeable = true;
  // 58, the height at which Build places the bar; Hide goes to -58 - 150 = -208.
  SlideTo(kHeight / 2);
}

void NavigationBar::Hide() {
  pagedRect->swipeable = false;
  SlideTo(-kHeight / 2 - kHiddenDepth);
}

void NavigationBar::SlideTo(float y) {
  // Without this, a Show soon after a Hide would leave two tweens pulling at the same position.
  slide_.Kill();
  slide_ = tween::AnchorMoveY(*this, y, animTime);
}

}  // namespace pellora
