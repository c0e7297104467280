/*
 * Buys in the shop's tabs, leaves without buying, watches advertisements for coins and lets
 * limited offers run out. StartShopping notes the gold and light hints at the start, and later
 * checks add the expected gains to these, so it has to run before anything is bought. Purchases go
 * through the price label or the purchase button and are then confirmed. Limited offers are given
 * a remaining time before the shop is entered, because that decides what it shows.
 */
#include "core/events/game_event_subject.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/tables/caption_table.h"
#include "meta/shop/shop_slot_pref.h"
#include "player/user_data_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

constexpr int kSkierOffer = 101, kRescueOffer = 201, kCoinOffer = 302;

class ShopScenario : public Scenario {
 protected:
  // Before stage 15, so that the lobby makes no offers of its own.
  void StartShopping() {
    StartInLobby(12);
    gold = Player().GetGold();
    lights = Player().GetLightHint();
  }
  void EnterShop() {
    Tap("OnClickShop");
    WaitForScreen("Shop");
    Wait(0.5);
  }
  // The offer is found by its price, so its tab must be open and the text must match the label.
  void BuyAt(std::string_view price) {
    TapLabel(price);
    ConfirmPurchase();
    Wait(1);
  }
  // Puts the offer on the lobby directly, so the test does not depend on the lobby choosing to
  // show it.
  void ShowOffer(int product) {
    Node* lobby = palvoro::Game().GetCurrentGameObject(E_CurrentUI::Lobby);
    LoadItem<QFShopSlotPref>(Description(E_PopupPrefab::QF_4026_0_Popup_ShopSpecial), *lobby)
        ->EnterInit(product);
  }

  int gold = 0;
  int lights = 0;
};

TEST_F(ShopScenario, EveryTabSellsAndItAllAddsUpAfterARestart) {
  StartShopping();
  EnterShop();
  Tap("OnClickCoinBtn");
  BuyAt("USD 0.99");
  EXPECT_EQ(Player().GetGold(), gold + 300);
  Shot("shop_coins");

  Tap("OnClickBundleBtn");
  BuyAt("USD 2.99");
  Shot("shop_bundles");
  ExpectNoOverflow();

  Tap("OnClickSpecialBtn");
  // Several offers share this handler, so the index picks the first, the outfits. Once they are
  // sold out, the same handler without an index reaches the ad removal.
  Tap("OnClickPurchase", 0);
  ConfirmPurchase();
  WaitForLabel(Caption("shop_sold_out"));
  Tap("OnClickPurchase");
  Wait(0.5);
  Shot("shop_ad_removal");
  // This handler, spelled with an underscore, belongs to the subscription popup, not to the shop's
  // slot.
  Tap("OnClick_Purchase");
  ConfirmPurchase();
  WaitForPopupToClose("Subscribe");
  Wait(0.5);
  EXPECT_FALSE(HasButton("OnClickPurchase")) << "the outfits are sold out, and the ad removal is gone";
  Shot("shop_sold_out");

  Back();
  WaitUntil([&] { return HasButton("OnClickLevel"); }, "the lobby");
  EXPECT_FALSE(HasPopup("FreeCoin")) << "a buyer is left in peace";

  Restart();
  WaitForScreen("Lobby");
  // The coins bought first gave 300, as checked above; the later purchases add another 1200.
  EXPECT_EQ(Player().GetGold(), gold + 300 + 600 + 600);
  EXPECT_EQ(Player().GetLightHint(), lights + 3 + 2);
  EXPECT_TRUE(Player().IsHadSkin(E_SkinState::CharTwo, 5));
  EXPECT_TRUE(Player().GetRemoveAdState());
}

TEST_F(ShopScenario, LeavingEmptyHandedOffersFreeCoinsAndTheShopOpensAgain) {
  StartShopping();
  EnterShop();
  Tap("OnClickPurchase");
  WaitForPopup("TwoBtn");
  // Tried while the dialog is open, when it must not close the shop. The same tap works once the
  // dialog has been declined.
  Tap("OnClickButtonOne");
  Wait(0.5);
  EXPECT_TRUE(HasPopup("Shop")) << "the shop stays under its dialog";
  Tap("OnClickTwoBtn");
  Wait(0.5);
  Tap("OnClickButtonOne");
  WaitForPopup("FreeCoin");
  ClosePopups();
  WaitForScreen("Lobby");
  EXPECT_EQ(Player().GetGold(), gold);
  EnterShop();
}

TEST_F(ShopScenario, FreeCoinsOutliveTheirSlotAndStopAtTheDailyLimit) {
  StartShopping();
  // The count is of rewards already taken: 3 of 5 leaves two. The skipped advertisement uses up
  // none, so one watched to its end leaves "1/5".
  Player().SetShopAdRewardCount(3);
  EnterShop();
  Tap("OnClickCoinBtn");
  TapLabel(Caption("common_free"));
  SkipAdvertisement();
  TapLabel(Caption("common_free"));
  WatchAdvertisement();
  WaitForLabel("1/5");
  EXPECT_EQ(Player().GetGold(), gold + 30);

  TapLabel(Caption("common_free"));
  Wait(1);
  // The list is refreshed while the advertisement is running. The reward must arrive all the same
  // and bring the gain to 60.
  SendGameEvent(GameEventType::RefreshShopList);
  WatchAdvertisement();
  WaitForLabel("0/5");
  EXPECT_EQ(Player().GetGold(), gold + 60);

  TapLabel(Caption("common_free"));
  WaitForLabel(Caption("caption165"));
}

TEST_F(ShopScenario, ALimitedOfferPicksTheTabAndLeavesWhenBoughtOrOver) {
  StartShopping();
  Player().SetLimitedItemTime(kCoinOffer, 3600);
  // The times are in seconds: one offer lasts an hour, the other runs out while the test watches.
  Player().SetLimitedItemTime(kRescueOffer, 6);
  EnterShop();
  // No tab has been tapped yet, so the limited bundle itself must have chosen the one that is
  // shown.
  EXPECT_TRUE(HasLabel(Caption("shop_bundle_rescue")));
  EXPECT_TRUE(HasLabel("USD 3.98")) << "the price before the discount";
  Shot("shop_limited_bundle");
  WaitUntil([&] { return !HasLabel(Caption("shop_bundle_rescue")); }, "the offer to run out");

  Tap("OnClickCoinBtn");
  // An hour's offer has just begun to count down. The seconds are left out because they change
  // while waiting.
  WaitForLabel("00:59:");
  Shot("shop_limited_coins");
  BuyAt("USD 1.99");
  EXPECT_EQ(Player().GetGold(), gold + 1200);
  EXPECT_FALSE(HasLabel("USD 1.99"));
}

TEST_F(ShopScenario, TheLobbysOfferClosesOnceBoughtAndStaysInTheShopSoldOut) {
  StartShopping();
  // Raised only after the lobby has opened at stage 12, where it makes no offers, so the one shown
  // below is the test's own.
  Player().SetLastStage(20);
  Player().SetLimitedItemTime(kSkierOffer, 3600);
  EnterShop();
  Shot("shop_specials");
  ClosePopups();

  ShowOffer(kSkierOffer);
  Wait(0.5);
  Shot("shop_offer");
  ExpectNoOverflow();
  BuyAt("USD 2.99");
  WaitForScreen("Lobby");
  EXPECT_FALSE(HasButton("ClosePopup"));
  EXPECT_EQ(Player().GetGold(), gold + 500);

  // The shop is entered afresh: a bought special stays listed as sold out, while a bought coin
  // offer disappears.
  EnterShop();
  WaitForLabel(Caption("shop_sold_out"));
}

}  // namespace
}  // namespace palvoro
