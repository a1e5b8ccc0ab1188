/*
 * Builds the whole home scene as one tree of objects and hands the handles to GUIManager, through
 * which screens open each other. Children added later are drawn in front, so the order of the
 * calls is the stacking order: pages, screens under the top bar, the top bar, screens over it,
 * effects and toasts. Dialogs and the level screen are created up front and left inactive, so
 * showing one is a matter of activating it rather than building it.
 */
#include "home/home_scene.h"

#include "engine/ui/paged_view.h"
#include "engine/ui/safe_area_fitter.h"
#include "foundation/constants.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/widgets/toast.h"
#include "home/bars/navigation_bar.h"
#include "home/bars/user_info_ui.h"
#include "home/collection/collection_page.h"
#include "home/daily/daily_page.h"
#include "home/decoration/paint_pen.h"
#include "home/decoration/taviq_page.h"
#include "home/decoration/tutorial_manager.h"
#include "home/frog/frog_event_panel.h"
#include "home/golden_quest/dialog_golden_quest_reward.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "home/leaderboard/board_dialog.h"
#include "home/leaderboard/dialog_mail.h"
#include "home/leaderboard/dialog_week_score_info.h"
#include "home/lucky/lucky_win_group.h"
#include "home/piggy_bank/dialog_gold_reserve.h"
#include "home/settings/dialog_confirm_clear_data.h"
#include "home/settings/dialog_gift_code.h"
#include "home/settings/dialog_purchase_confirm.h"
#include "home/settings/dialog_rate_us.h"
#include "home/settings/dialog_setting.h"
#include "home/settings/dialog_update_version.h"
#include "home/shop/dialog_iap.h"
#include "level_screen/level_gui.h"
#include "level_screen/loss/dialog_game_over.h"
#include "level_screen/loss/dialog_give_up.h"
#include "level_screen/loss/dialog_more_lives.h"
#include "level_screen/loss/dialog_play_to_earn_diamond.h"
#include "level_screen/loss/dialog_quit_game.h"
#include "level_screen/loss/dialog_shuffle_ads.h"
#include "level_screen/match/dialog_matching_pvp.h"
#include "level_screen/match/dialog_pvp_complete.h"
#include "level_screen/results/dialog_complete.h"
#include "level_screen/results/dialog_daily_complete.h"
#include "level_screen/rewards/dialog_open_chest.h"
#include "level_screen/rewards/dialog_reward.h"
#include "level_screen/streak/dialog_fortune_path.h"

namespace pellora {
namespace {

Object& AddLayer(Object& parent, std::string name) {
  return parent.AddChild(std::move(name), Stretched());
}

/// A closed screen, in front of those added before it.
template <class Screen, class... Args>
Screen& AddScreen(Object& parent, std::string name, Args&&... args) {
  // The extra arguments go to the screen's constructor. The component is added before the object
  // is turned off, and the reference returned stays usable while the screen is closed, so callers
  // can store it in GUIManager at once.
  Screen& screen = AddLayer(parent, std::move(name)).Add<Screen>(std::forward<Args>(args)...);
  screen.SetActive(false);
  return screen;
}

void AddPools(Object& scene) {
  auto& pools = scene.AddChild("PoolManager").Add<PoolManager>();
  pools.poolTile = pools.AddPool<PoolTile>("poolTile");
  pools.poolPaintPen = pools.AddPool<PoolPaintPen>("poolPaintPen");
  pools.poolLuckyCard = pools.AddPool<PoolLuckyCard>("poolLuckyCard");
  pools.poolLeaderboardItem = pools.AddPool<PoolLeaderboardItem>("poolLeaderboardItem");
}

/// All four start awake, since other screens reach them before they have been visited.
void AddHomePages(GUIManager& ui, Object& root) {
  // The view is given PageIndex::Home before it has any page, so it can go only by position.
  // Adding, removing or moving a page below must be kept in step with PageIndex.
  auto& pages = AddLayer(root, "scrolPagedRect").Add<PagedView>(PageIndex::Home);
  ui.scrolPagedRect = pages;

  pages.AddPage("TaviqPage").Add<TaviqPage>();
  ui.homePage = pages.AddPage("HomePage").Add<HomePage>();
  pages.AddPage("DailyPage").Add<DailyPage>();
  pages.AddPage("CollectionPage").Add<CollectionPage>();

  // Pages are numbered from 1, so with four pages this visits 1 to 4. It has to follow the last
  // AddPage, or a later page would be missed.
  for (int page = 1; page <= pages.PageCount(); ++page) pages.Page(page).SetActive(true);
  pages.object().AddChild("NavigationBar").Add<NavigationBar>(pages);

  // A child of the root and not of the paged view, so it lies over whichever page is in view and
  // does not scroll with them.
  ui.tutorialManager = AddScreen<TutorialManager>(root, "TutorialManager");
}

/// The balances stay in sight over these, and can be tapped for more.
void AddScreensUnderTopBar(GUIManager& ui, Object& root) {
  ui.frogEventPanel = AddScreen<FrogEventPanel>(root, "FrogEventPanel");
  ui.luckyGroup = AddScreen<LuckyWinGroup>(root, "LuckyWinGroup").object();
  ui.dialogFortunePath = AddScreen<DialogFortunePath>(root, "DialogFortunePath");
  ui.dialogEarnDiamond =
      AddScreen<DialogPlayToEarnDiamond>(root, "DialogPlayToEarnDiamond").object();

  ui.Game = AddScreen<LevelGui>(root, "LevelGui");
  ui.dialogShuffleAds = AddScreen<DialogShuffleAds>(root, "DialogShuffleAds");
  ui.dialogGameOver = AddScreen<DialogGameOver>(root, "DialogGameOver");
  ui.dialogGiveUp = AddScreen<DialogGiveUp>(root, "DialogGiveUp").object();

  // Whichever of these two was opened last is in front.
  Object& refills = AddLayer(root, "refills");
  // The two share a layer of their own, so that reordering them cannot lift either over the top
  // bar or disturb the order of the other screens.
  ui.dialogMoreLives = AddScreen<DialogMoreLives>(refills, "DialogMoreLives").object();
  ui.dialogIAP = AddScreen<DialogIAP>(refills, "DialogIAP").object();
}

void AddTopBar(GUIManager& ui, Object& root) {
  ui.topBarLayer = AddLayer(root, "topBarLayer");
  ui.topBarLayer->Add<SafeAreaFitter>();
  ui.userInfoUI = ui.topBarLayer->AddChild("UserInfoUI").Add<UserInfoUI>();
}

void AddScreensOverTopBar(GUIManager& ui, Object& root) {
  ui.dialogLeaderboard = AddScreen<DialogLeaderboard>(root, "DialogLeaderboard").object();
  ui.dialogWeekScore =
      AddScreen<DialogFortunePathLeaderBoard>(root, "DialogFortunePathLeaderBoard").object();
  // Opened from the info button of the weekly race board, so it must come after that board or it
  // would appear behind it.
  ui.dialogWeekScoreInfo = AddScreen<DialogWeekScoreInfo>(root, "DialogWeekScoreInfo").object();
  ui.dialogMail = AddScreen<DialogMail>(root, "DialogMail").object();

  ui.dialogSetting = AddScreen<DialogSetting>(root, "DialogSetting").object();
  ui.dialogGiftCode = AddScreen<DialogGiftCode>(root, "DialogGiftCode").object();
  ui.dialogClearData = AddScreen<DialogConfirmClearData>(root, "DialogConfirmClearData").object();
  ui.dialogQuitGame = AddScreen<DialogQuitGame>(root, "DialogQuitGame").object();

  ui.dialogGoldReserve = AddScreen<DialogGoldReserve>(root, "DialogGoldReserve").object();

  ui.dialogMatchingPvp = AddScreen<DialogMatchingPvp>(root, "DialogMatchingPvp");
  ui.dialogPvpComplete = AddScreen<DialogPvpComplete>(root, "DialogPvpComplete");

  ui.dialogComplete = AddScreen<DialogComplete>(root, "DialogComplete");
  ui.dialogDailyComplete = AddScreen<DialogDailyComplete>(root, "DialogDailyComplete");
  ui.dialogOpenChest = AddScreen<DialogOpenChest>(root, "DialogOpenChest");
  ui.dialogOpenPvpChest = AddScreen<DialogOpenPvpChest>(root, "DialogOpenPvpChest");
  ui.dialogReward = AddScreen<DialogReward>(root, "DialogReward");
  ui.dialogGoldenQuestReward = AddScreen<DialogGoldenQuestReward>(root, "DialogGoldenQuestReward");

  ui.dialogRateUs = AddScreen<DialogRateUs>(root, "DialogRateUs");
  ui.dialogPurchaseConfirm =
      AddScreen<DialogPurchaseConfirm>(root, "DialogPurchaseConfirm").object();
  // The same class as the purchase notice, told by its constructor argument to be the disconnect
  // notice. It is a separate object, so each can be open on its own.
  ui.dialogDisconnect = AddScreen<DialogPurchaseConfirm>(root, "DialogDisconnect",
                                                         DialogPurchaseConfirm::Notice::Disconnect);
  ui.dialogUpdateVersion = AddScreen<DialogUpdateVersion>(root, "DialogUpdateVersion");
}

}  // namespace

void BuildHomeScene(Object& scene) {
  // The pools sit beside the GUIManager layer, not inside it, and come first so that they exist
  // before any screen that draws on them.
  AddPools(scene);

  // From the back to the front.
  Object& root = AddLayer(scene, "GUIManager");
  auto& ui = root.Add<GUIManager>();
  AddHomePages(ui, root);
  AddScreensUnderTopBar(ui, root);
  AddTopBar(ui, root);
  AddScreensOverTopBar(ui, root);
  // Added after the last dialog, so effects are seen over any of them; toasts come later still and
  // cover even the effects.
  ui.effectsLayer = AddLayer(root, "effectsLayer");
  AddLayer(root, "PoolToast").Add<PoolToast>();
}

}  // namespace pellora
