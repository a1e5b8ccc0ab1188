// The way of the tour. It goes by taps; the save is changed only where a player would need days,
// and a dialog is called up only where no tap opens it.

#include <fmt/core.h>

#include "app/driver/playing.h"
#include "app/scenes.h"
#include "home/decoration/building_art.h"
#include "home/gui_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "tour/tour.h"

namespace pellora {
namespace {

/// Everything is open by then, and winning it fills the level chest.
constexpr int kLevel = 33;
constexpr int kLargestLayout = 20039;
constexpr int kKinds = 12;
constexpr int kPlenty = 5000;
constexpr int kNever = 1000;
constexpr double kSecondsPerTile = 0.15;

GUIManager& Ui() { return *GUIManager::Instance; }
RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

void Prepare(PlayerPref& player) {
  player.Level = kLevel;
  player.Coin = player.Diamond = kPlenty;
  player.GoldReverse = 300;
  // With no shuffles in stock, the shuffle button depends on coins, and Losing gets to the ad
  // offer by taking those away too.
  player.Shuffle = 0;
  player.HasShowDecorTut = true;
  player.TimeStartFrogEvent = AppUtils::GetCurrentMilliseconds();
}

}  // namespace

// The caller is handed on so that a tap is put down to the line that named it, not to this loop.
void Tour::TapEach(std::initializer_list<std::string_view> names, Caller caller) {
  for (const std::string_view name : names) Tap(name, caller);
}

void Tour::PlayToWin() {
  const LevelController& puzzle = UntilPlayable();
  // Plays tile by tile until the board has no more tiles than the holder takes, and leaves those
  // to WinLevel. With a holder of 7, say, the loop ends at 7 tiles.
  while (std::ssize(puzzle.TilesOnBoard()) > puzzle.maxHolderTileCount) {
    TapWinningTiles(1);
    Wait(kSecondsPerTile);
  }
  WinLevel();
}

std::vector<Tour::Visit> Tour::StartUp() {
  return {
      {"splash",
       [this] {
         Launch(Prepare);
         // Subscribes to the driver of the game just launched, so it has to follow Launch.
         Watch();
       }},
      {"consent", [this] { Until("ConsentSheet"); }},
      {"home",
       [this] {
         UntilHome();
         // Puts the threshold for ads at 1000, far above level 33, so that none breaks into the
         // fixed route of taps.
         Models().MinLevelShowAds = kNever;
       }},
  };
}

// A visit starts from whatever the one before left open, and often closes that first. The order is
// thus part of the route: after moving or dropping a visit, the next may tap a button that is not
// there.
std::vector<Tour::Visit> Tour::HomeDialogs() {
  return {
      {"settings", [this] { Tap("btnSetting"); }},
      {"gift_code",
       [this] {
         Tap("BtnGiftCode");
         driver().Type("WELCOME");
       }},
      {"clear_data",
       [this] {
         TapOutside();
         Tap("BtnClearData");
       }},
      {"login",
       [this] {
         TapEach({"DialogConfirmClearData/btnNo", "BtnFacebook"});
       }},
      {"shop",
       [this] {
         TapEach({"LoginSheet/btnCancel", "DialogSetting/btnClose", "btnCoin"});
       }},
      {"shop_all_offers",
       [this] {
         Tap("DialogIAP/BtnMore");
         ScrollTo("coins_9000/BtnBuy");
       }},
      {"purchase_confirm", [this] { Tap("coins_9000/BtnBuy"); }},
      {"piggy_bank",
       [this] {
         TapEach({"DialogPurchaseConfirm/btnContinue", "BtnGoldReserve"});
       }},
      {"play_to_earn",
       [this] {
         TapEach({"DialogGoldReserve/btnClose", "btnDiamond"});
       }},
      {"more_lives",
       [this] {
         TapOutside();
         // One life has to be missing for the heart to lead to DialogMoreLives, where the next
         // visit finds BtnWatch.
         Player().DecreaseLives(1);
         Tap("btnHeart");
       }},
      {"ad", [this] { Tap("BtnWatch"); }},
      {"rate_us",
       [this] {
         // The ad card covers the dialog, whose close button can be tapped only once the card has
         // gone.
         UntilGone("HouseAdCard");
         Tap("DialogMoreLives/btnClose");
         Ui().ShowDialogRateUs();
       }},
      {"update_version",
       [this] {
         Tap("btnUnRate");
         Ui().ShowUpdateVersion();
       }},
      {"disconnected",
       [this] {
         Tap("DialogUpdateVersion/btnCancel");
         Ui().ShowDialogDisconnect({});
       }},
      {"share",
       [this] {
         TapOutside();
         Tap("BtnShare");
       }},
  };
}

std::vector<Tour::Visit> Tour::Leaderboards() {
  return {
      {"leaderboard",
       [this] {
         TapEach({"ShareSheet/btnCancel", "BtnLeaderboard"});
       }},
      {"leaderboard_scrolled",
       [this] {
         Swipe("list", {0, -400});
       }},
      {"leaderboard_country", [this] { Tap("btnCountry"); }},
      {"weekly_board",
       [this] {
         TapEach({"DialogLeaderboard/btnClose", "btnWinStreak"});
       }},
      {"weekly_info", [this] { Tap("btnInfo"); }},
      {"prize_mail",
       [this] {
         TapEach({"DialogWeekScoreInfo/btnTap", "DialogFortunePathLeaderBoard/btnClose"});
         // The prize is written while the home page is already open, so the route goes to another
         // tab and back before it looks for the mail button. Waiting until the page is gone makes
         // the return a real one.
         Player().SCWeekReward = {.rank = 1};
         Tap("TabDaily");
         UntilGone("HomePage");
         TapEach({"TabHome", "BtnMail"});
       }},
  };
}

std::vector<Tour::Visit> Tour::Losing() {
  return {
      {"streak_path",
       [this] {
         TapOutside();
         // A streak of 1 puts DialogFortunePath between the Play button and the level; the next
         // visit goes on from there.
         GameController::Instance->CurrentWinStreak = 1;
         // Replaces the boards of level 33 with this one, which must be in place before the taps
         // that lead into the level.
         Player().UniqTileCountLevelModels.at(kLevel).uniqTileBoardModels = {
             {kLargestLayout, kKinds}};
         Tap("HomePage/BtnPlay");
       }},
      {"level_start",
       [this] {
         Tap("DialogFortunePath/btnPlay");
         UntilPlayable();
       }},
      {"shuffle", [this] { Tap("btnShuffle"); }},
      {"shuffle_ads",
       [this] {
         // The visit before shuffled with coins in hand. With none left, the same button brings up
         // the offer that btnNo turns down.
         Player().Coin = 0;
         Tap("btnShuffle");
         Until("btnNo");
       }},
      {"level_settings",
       [this] {
         Tap("btnNo");
         Player().Coin = kPlenty;
         // Turning the offer down may lead on to the shop, which would cover the settings button,
         // so it is closed if it shows.
         if (Shown("DialogIAP")) Tap("DialogIAP/BtnClose");
         Tap("LevelGui/btnSetting");
       }},
      {"quit_level", [this] { Tap("DialogSetting/BtnHome"); }},
      {"game_over",
       [this] {
         TapEach({"DialogQuitGame/btnClose", "DialogSetting/btnClose"});
         LoseLevel();
       }},
      {"give_up", [this] { Tap("giveUp"); }},
      {"level_more_lives",
       [this] {
         // Taking as many lives as there are leaves 0, so a restart asks for more lives instead of
         // starting the level. The tap is repeated until that dialog shows.
         Player().DecreaseLives(Player().Life);
         while (!Shown("DialogMoreLives")) Tap("BtnRestart");
       }},
  };
}

std::vector<Tour::Visit> Tour::Winning() {
  // Claims chest after chest until the wanted dialog or button shows. The first call leaves
  // DialogComplete by its claim button and stops at DialogOpenChest; the second claims that one
  // and any that follow, up to btnHome. Each round first waits for a button, since nothing can be
  // tapped while one screen gives way to the next.
  const auto claimChests = [this](std::string_view dialog) {
    while (true) {
      Until([this] { return Shown("btnHome") || Shown("btnClaim"); });
      if (Shown(dialog)) return;
      Tap("btnClaim");
    }
  };
  return {
      {"level_play",
       [this] {
         TapEach({"BtnRefill", "DialogMoreLives/BtnPlay"});
         // Set before the win, for the streak chest two visits later.
         GameController::Instance->CurrentWinStreak = 1;
         PlayToWin();
       }},
      {"level_chest", [this] { Until("DialogComplete/btnClaim"); }},
      {"streak_chest", [claimChests] { claimChests("DialogOpenChest"); }},
      {"level_complete", [claimChests] { claimChests("btnHome"); }},
      {"home_rewards",
       [this] {
         Tap("btnHome");
         Until("DialogReward");
       }},
      {"golden_quest_reward",
       [this] {
         // The quest reward may come up by itself after the home rewards, and then the visit is
         // over. If the tab can be reached instead, the tile count is raised while the home page
         // is away, and coming back brings up the dialog.
         Until([this] { return Reachable("TabDaily") || Shown("DialogGoldenQuestReward"); });
         if (Shown("DialogGoldenQuestReward")) return;
         Tap("TabDaily");
         UntilGone("HomePage");
         Player().CollectedGoldenTile = kNever;
         Tap("TabHome");
         Until("DialogGoldenQuestReward");
       }},
  };
}

std::vector<Tour::Visit> Tour::Events() {
  return {
      {"daily",
       [this] {
         TapEach({"DialogGoldenQuestReward/btnClaim", "TabDaily"});
       }},
      {"daily_level",
       [this] {
         Tap("DailyPage/btnPlay");
         UntilPlayable();
       }},
      {"daily_complete",
       [this] {
         WinLevel();
         Until("DialogDailyComplete");
       }},
      {"frog_ladder",
       [this] {
         Tap("DialogDailyComplete/btnHome");
         // The reward comes and goes without a tap. It has to be seen first, because a check that
         // it is gone would also pass before it appears.
         Until("DialogReward");
         UntilGone("DialogReward");
         Wait(1);
         TapEach({"TabHome", "btnFrog"});
       }},
      {"match_search",
       [this] {
         Tap("FrogEventPanel/btnPlay");
         Until("DialogMatchingPvp/me");
       }},
      {"match",
       [this] {
         UntilGone("DialogMatchingPvp");
         // Six tiles show the match under way; the next visit wins it.
         TapWinningTiles(6);
       }},
      {"match_complete",
       [this] {
         WinLevel();
         Until("DialogPvpComplete");
       }},
      {"frog_chest",
       [this] {
         Tap("DialogPvpComplete/btnHome");
         Until("DialogOpenPvpChest");
       }},
      {"lucky_level",
       [this] {
         TapEach({"DialogOpenPvpChest/btnClaim", "FrogEventPanel/btnClose", "BtnLucky"});
       }},
      {"lucky_gift", [this] { PlayToWin(); }},
      {"journey",
       [this] {
         TapEach({"LuckyWinGroup/claim", "LuckyWinGroup/btnClose", "TabCollection"});
       }},
      {"journey_scrolled", [this] { ScrollTo("ThemeItem9"); }},
  };
}

// Makes four visits for each of six buildings and two for the gallery, 26 in all. Claiming one
// building leads to the blank sheet of the next, and the last claim leads to the gallery.
std::vector<Tour::Visit> Tour::Buildings() {
  constexpr int kBuildings = 6;
  std::vector<Visit> visits;
  for (int building = 0; building < kBuildings; ++building) {
    // Looks the items up when a visit runs, not when it is listed, as the test lists these visits
    // before it launches the game.
    const auto items = [building] { return building_art::Find(building)->item_details; };
    // Used only within this round of the loop, so it may capture by reference. The actions it
    // stores outlive the round and take copies.
    const auto add = [&](const char* stage, Action go) {
      visits.push_back({fmt::format("building_{}_{}", building, stage), std::move(go)});
    };
    add("blank", [this, building] {
      Tap(building == 0 ? "TabDecor" : "btnClaim");
      Wait(1);
    });
    add("sheet", [this, items] {
      auto& paints = Player().PaintProcess.Ensure();
      // Hands out colours 2, 3, 1 and so on in turn, so that no item gets 0.
      for (int i = 0; const BuildingItem& item : items()) paints[item.sprite] = ++i % 3 + 1;
      // Only the first item is left unpainted, so painting it completes the building and btnDone
      // appears.
      paints[items().front().sprite] = 0;
      Wait(1);
      TapEach({"btnUpgrade_" + items().front().sprite, "btnColor2", "btnColor3"});
    });
    add("painted", [this] {
      Tap("DialogPaint/btnYes");
      Until("btnDone");
    });
    add("photo", [this] {
      Tap("btnDone");
      Until("btnClaim");
    });
  }
  visits.push_back({"gallery", [this] { TapEach({"btnClaim", "TabCollection", "BtnGallery"}); }});
  visits.push_back({"gallery_scrolled", [this] { Swipe("GalleryItem1", {0, -400}); }});
  return visits;
}

std::vector<Tour::Visit> Tour::Recordings() {
  std::vector<Visit> visits;
  for (const std::string& scene : RecordingSceneNames()) {
    visits.push_back({scene, [this, scene] {
                        // Each scene is a launch of its own, so the running game has to quit
                        // first, and the meter must subscribe again to the new driver.
                        Quit();
                        LaunchScene(scene);
                        Watch();
                        // Only a scene with a puzzle has tiles to tap.
                        if (shown::Puzzle()) TapWinningTiles(6);
                      }});
  }
  return visits;
}

}  // namespace pellora
