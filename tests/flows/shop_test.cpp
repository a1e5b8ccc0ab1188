/*
 * Drives the shop and the piggy bank through taps on a running game and checks both the rows on
 * screen and the player in the save. A test starts with LaunchAt, which seeds the level and the
 * coins, then opens the shop and reads it with Rows or pays with Buy. Buy leaves the shop closed,
 * so a test that goes on must call OpenShop again. Remote values and the wall clock are changed to
 * reach sales and unusual offers.
 */
#include "engine/rig/rig.h"
#include "flows/flow_test.h"
#include "home/gui_manager.h"
#include "home/shop/base_iap_offer.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;

const std::string kStarter = "velkin.pellora.starterbundle";

class ShopFlow : public FlowTest {
 protected:
  // Coins start at zero, so the saved Coin later equals exactly what the purchases granted.
  void LaunchAt(int level, int piggyCoins = 0) {
    LaunchToHome([=](PlayerPref& player) {
      player.Level = level;
      player.Coin = 0;
      player.GoldReverse = piggyCoins;
    });
  }

  void OpenShop() {
    Tap("btnCoin");
    Wait(0.5);
  }

  // Gives the names of the active rows in child order. Inactive rows are skipped, which is how the
  // short list differs from the one after BtnMore. The object names double as offer ids, so Buy
  // can build its paths from them.
  std::vector<std::string> Rows() {
    std::vector<std::string> ids;
    for (const auto* row : Find("DialogIAP").GetAllInChildren<BaseIAPOffer>()) {
      if (row->object().ActiveSelf()) ids.push_back(row->object().name);
    }
    return ids;
  }

  // Scrolls first because a row further down may be out of reach of a tap. The double tap presses
  // the button twice, so a purchase that could run twice would show in the saved coins or
  // histories.
  void Buy(const std::string& id) {
    ScrollTo(id + "/BtnBuy");
    DoubleTap(id + "/BtnBuy");
    CloseConfirmation();
    UntilGone("DialogIAP");
  }

  // The purchase confirmation has to appear before it is dismissed by a tap outside, and has to be
  // gone before later taps can reach what lies beneath it.
  void CloseConfirmation() {
    Until("DialogPurchaseConfirm");
    Wait(0.5);
    TapOutside();
    UntilGone("DialogPurchaseConfirm");
  }
};

TEST_F(ShopFlow, OpensOnAFewOffersAndListsTheRestOnRequest) {
  LaunchAt(7);
  OpenShop();
  Shot("shop");
  EXPECT_THAT(Rows(), ElementsAre(kStarter, "explorer_bundle", "coins_300", "coins_1000"));
  EXPECT_TRUE(Shown(kStarter + "/BestValue"));
  EXPECT_FALSE(Shown("explorer_bundle/BestValue"));
  EXPECT_FALSE(Shown("Sale"));
  EXPECT_FALSE(Shown("btnSetting"));
  EXPECT_EQ(TextOf(kStarter + "/BtnBuy"), "$1.99");
  EXPECT_EQ(TextOf("explorer_bundle/TxtLife"), "3h");

  Tap("DialogIAP/BtnMore");
  EXPECT_THAT(Rows(),
              ElementsAre(kStarter, "explorer_bundle", "master_bundle", "no_ads", "coins_300",
                          "coins_1000", "coins_1800", "coins_4000", "coins_9000"));
  EXPECT_FALSE(Shown("BtnMore"));
  ScrollTo("coins_9000/BtnBuy");
  Wait(1);
  Shot("shop_all_offers");

  Tap("DialogIAP/BtnClose");
  EXPECT_TRUE(Reachable("btnSetting"));
  OpenShop();
  // Reopening starts again from the four short-list rows, scrolled back so that the first one can
  // be tapped, although the list was left expanded and scrolled down.
  EXPECT_EQ(Rows().size(), 4u);
  EXPECT_TRUE(Reachable(kStarter + "/BtnBuy"));
}

TEST_F(ShopFlow, AnOfferIsGrantedOnceAndOnlyCoinPacksComeBack) {
  LaunchAt(7);
  for (const std::string& id : std::vector<std::string>{kStarter, "coins_300", "no_ads"}) {
    OpenShop();
    // The no_ads row is listed only after this tap, and each purchase closes the shop, so the list
    // is expanded anew in every round.
    Tap("DialogIAP/BtnMore");
    Buy(id);
  }
  // The starter bundle brings 600 and coins_300 brings 300, while no_ads adds no coins: 600 + 300
  // = 900.
  EXPECT_EQ(SavedPlayer().Coin, 900);
  EXPECT_TRUE(SavedPlayer().NoAdsPurchased);
  EXPECT_EQ(SavedPlayer().IAPHistories.size(), 3u);

  OpenShop();
  // With the starter bundle bought, master_bundle moves up into the short list, which keeps two
  // bundles and two coin packs. The coin pack that was bought is still on offer.
  EXPECT_THAT(Rows(), ElementsAre("explorer_bundle", "master_bundle", "coins_300", "coins_1000"));
  Tap("DialogIAP/BtnMore");
  EXPECT_THAT(Rows(), ElementsAre("explorer_bundle", "master_bundle", "coins_300", "coins_1000",
                                  "coins_1800", "coins_4000", "coins_9000"));
}

TEST_F(ShopFlow, TheEndOfAdsTakenOnTheHomePageLeavesTheShop) {
  LaunchAt(7);
  Tap("BtnRemoveAd");
  OpenShop();
  Tap("DialogIAP/BtnMore");
  EXPECT_THAT(Rows(), testing::Not(testing::Contains("no_ads")));
}

TEST_F(ShopFlow, InASaleEachRowPromisesWhatItGrants) {
  LaunchAt(7);
  // The factor turns the starter's 600 coins into 600 * 1.3337 = 800.22, shown as 800. The coin
  // packs keep their plain amount and carry no sale mark.
  RemoteConfigManager::Instance().IAPSaleModel.SalePromotion = 1.3337f;
  OpenShop();
  // The clock is put one hour after the start of the sale and then runs for half a second more, so
  // a 24-hour sale has just under 23 hours left and the countdown reads 22:59:59.
  WallClock().Set(Player().TimeStartSale + kMsPerHour);
  Wait(0.5);
  Shot("shop_sale");
  EXPECT_FALSE(Shown("DialogIAP/front/Title/text"));
  EXPECT_EQ(TextOf("DialogIAP/countDownClock/clock"), "22:59:59");
  EXPECT_FALSE(Shown("BestValue"));
  EXPECT_EQ(TextOf(kStarter + "/TxtSaleOriginal"), "600");
  EXPECT_EQ(TextOf(kStarter + "/TxtSaleValue"), "800");
  EXPECT_EQ(TextOf("coins_300/TxtCoin"), "300");
  EXPECT_TRUE(Shown(kStarter + "/Sale"));
  EXPECT_FALSE(Shown("coins_300/Sale"));
  Buy(kStarter);
  OpenShop();
  Buy("coins_300");
  // The save must agree with the rows: 800 from the starter on sale plus an unchanged 300.
  EXPECT_EQ(SavedPlayer().Coin, 1100);

  OpenShop();
  // A factor below one still applies to the bundle, 1600 * 0.5 = 800, but the row must not be
  // marked as a sale.
  RemoteConfigManager::Instance().IAPSaleModel.SalePromotion = 0.5f;
  Wait(0.1);
  EXPECT_FALSE(Shown("Sale")) << "a factor that takes coins away is no sale";
  EXPECT_EQ(TextOf("explorer_bundle/TxtCoinNormal"), "800");

  // A further day takes the clock past the end of the sale, so the title returns and the amount is
  // 1600 again, even though the factor is still 0.5.
  WallClock().Advance(kMsPerDay);
  Wait(0.1);
  EXPECT_TRUE(Shown("DialogIAP/front/Title/text"));
  EXPECT_EQ(TextOf("explorer_bundle/TxtCoinNormal"), "1600");
}

TEST_F(ShopFlow, OffersAreSortedAndDoWithoutPicturesThatTheGameLacks) {
  // Offer "b" comes first in the JSON but has the higher order, so it must be listed second. Its
  // sprite numbers match no picture, and "a" leaves most fields out; both rows must still be
  // built.
  SetRemote(R"({"in_app_purchase": {
    "b": {"id": "b", "inAppType": 0, "order": 2, "coinSprite": 99, "backgroundSprite": -1,
          "coin": 2000000000, "price": "12345.99", "name": "A bundle with a very long name indeed"},
    "a": {"id": "a", "inAppType": 0, "order": 1, "coin": 5, "price": "1"}}})");
  LaunchAt(7);
  OpenShop();
  Shot("shop_odd_offers");
  EXPECT_THAT(Rows(), ElementsAre("a", "b"));
  EXPECT_EQ(SpriteOf("b/Title"), "shops/Background1");
  EXPECT_FALSE(Shown("GoInfinityLife"));
}

TEST_F(ShopFlow, ClosingItInALevelTakesTheTopBarAwayUnlessLivesAreOnOffer) {
  LaunchAt(7);
  Tap("HomePage/BtnPlay");
  UntilGone("HomePage");
  GUIManager::Instance->ShowDialogIAP();
  Tap("DialogIAP/BtnClose");
  EXPECT_FALSE(Shown("UserInfoUI"));

  // Here the shop is opened on top of the lives dialog, so closing it must leave the top bar in
  // place, without its settings button.
  GUIManager::Instance->ShowDialogMoreLives();
  OpenShop();
  Tap("DialogIAP/BtnClose");
  EXPECT_TRUE(Shown("UserInfoUI"));
  EXPECT_FALSE(Shown("UserInfoUI/btnSetting"));
}

using PiggyBankFlow = ShopFlow;

TEST_F(PiggyBankFlow, BelowItsThresholdAPressOnlyNudgesTheHint) {
  LaunchAt(14, 300);
  Tap("BtnGoldReserve");
  Wait(0.5);
  Shot("piggy_bank_filling");
  EXPECT_EQ(TextOf("DialogGoldReserve/hint"),
            "Collect 2000 coins to get the safe at a great price!");

  // The resting height is read before the press, so the nudge is measured against wherever the
  // layout put the hint.
  const Object& hint = Find("DialogGoldReserve/hint");
  const float rest = hint.LocalPosition().y;
  Tap("DialogGoldReserve/btnBuy");
  Wait(0.3);
  // After 0.3 seconds the hint is near its peak, 10 above rest. It must come back to rest exactly,
  // or repeated presses would make it drift.
  EXPECT_NEAR(hint.LocalPosition().y, rest + 10, 2);
  Wait(0.4);
  EXPECT_FLOAT_EQ(hint.LocalPosition().y, rest);
  EXPECT_EQ(Player().GoldReverse, 300);
}

TEST_F(PiggyBankFlow, AFullBankPaysOutOnce) {
  LaunchAt(14, 2000);
  Tap("BtnGoldReserve");
  Wait(0.5);
  Shot("piggy_bank_full");
  EXPECT_TRUE(ShowsText("The safe is full!"));
  EXPECT_EQ(Get<Rig>("DialogGoldReserve").Animation(), "BigFull");

  DoubleTap("DialogGoldReserve/btnBuy");
  CloseConfirmation();
  // A second payout from the double tap would show as more than 2000 coins or as a second history
  // entry.
  EXPECT_EQ(SavedPlayer().Coin, 2000);
  EXPECT_EQ(SavedPlayer().GoldReverse, 0);
  EXPECT_EQ(SavedPlayer().IAPHistories.size(), 1u);
  EXPECT_EQ(TextOf("BtnGoldReserve"), "0");
  EXPECT_EQ(Get<Rig>("BtnGoldReserve").Animation(), "SmallIdle");
}

}  // namespace
}  // namespace pellora
