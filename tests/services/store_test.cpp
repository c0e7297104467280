/*
 * Follows a purchase from the confirmation popup to the grant and the report sent to a server.
 * Gold is compared before and after, so a test shows what a purchase added whatever the player
 * began with. Declined, unknown and offline purchases must add nothing, while a failing report
 * must not hold back a grant. The shop's refusals to open are checked by the text they show.
 */
#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "services/services_fixture.h"
#include "services/store/open_shop.h"
#include "services/store/payment_manager.h"
#include "services/store/purchase_report.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

constexpr char kCoins[] = "palvoro.coins_300";

TEST(ReportedPrice, IsWrittenInItsCurrencysWay) {
  // USD keeps two decimals, KRW none, and EUR drops its trailing zero. A price without a currency
  // leaves just the space between the two parts.
  const std::pair<const char*, const char*> cases[] = {{"USD 0.99", "USD 0.99"},
                                                       {"USD 1200.5", "USD 1,200.50"},
                                                       {"KRW 1200", "KRW 1,200"},
                                                       {"EUR 2.50", "EUR 2.5"},
                                                       {"0", " "},
                                                       {"", ""}};
  for (const auto& [price, reported] : cases) EXPECT_EQ(ReportedPrice(price), reported);
}

class Purchases : public ServicesFixture {
 protected:
  void AskFor(const std::string& product) {
    PaymentManager::Instance().BuyProductID(product);
    Wait(0.5);
  }
  void Buy(const std::string& product) {
    AskFor(product);
    ASSERT_TRUE(Tap("OnClickOneBtn"));
    // These frames don't wait for the server, so a purchase can be checked even while its report
    // hangs.
    RunFramesWithoutWaiting(30);
  }
};

TEST_F(Purchases, NothingIsGrantedUnlessTheStoreReportsItPaid) {
  const int gold = Player().GetGold();
  AskFor(kCoins);
  EXPECT_TRUE(Shows("No money is taken"));
  ASSERT_TRUE(Tap("OnClickTwoBtn"));
  Wait(0.5);
  AskFor(kCoins);
  PressBack();
  Wait(0.5);
  AskFor("palvoro.unknown");
  // The unknown product opened no popup, and both declined ones have closed.
  EXPECT_EQ(PopupCount(), 0u);

  AskFor(kCoins);
  // The connection goes only once the popup is up, so it is the confirmation that fails. The gold
  // check below covers all four attempts.
  device.SetOffline(true);
  ASSERT_TRUE(Tap("OnClickOneBtn"));
  Wait(0.5);
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_FALSE(PaymentManager::Instance().purchasedSuccess);
}

TEST_F(Purchases, AOneTimeBundleIsMarkedSoldOutGrantedAndReported) {
  LoopbackServer server(LoopbackServer::Reply{});
  device.settings.purchaseReportUrl = server.Url("/connect-api/webhook/7/token");
  using enum GameEventType;
  EventSpy& spy = Spy({UpdateSoldOut, UpdateGold, InAppPurchaseDone});
  const int gold = Player().GetGold();
  Buy("palvoro.outfits_skier");
  // Buy does not wait for the server, so the report gets further frames to arrive before the
  // requests are read.
  RunFrames();

  EXPECT_EQ(Player().GetGold(), gold + 500);
  EXPECT_TRUE(Player().AlreadyPurchased(1, 101));
  EXPECT_TRUE(Player().IsHadSkin(E_SkinState::CharTwo, DT_KX_Skin::GetSkinDataByShopID(2003)->idx));
  // Order matters here: the bundle is marked sold out before the other spied events, and the event
  // naming the product comes last.
  EXPECT_EQ(spy.received.front().eventType, UpdateSoldOut);
  EXPECT_EQ(spy.received.back().ReadString(), "palvoro.outfits_skier");

  ASSERT_EQ(server.Requests().size(), 1u);
  const auto report = server.Requests()[0];
  EXPECT_EQ(report.method + " " + report.path, "POST /connect-api/webhook/7/token");
  EXPECT_THAT(report.headers,
              testing::Contains(testing::Pair(testing::StrCaseEq("Content-Type"), "application/json")));
  // In a raw string \t stays a backslash and a t, which is how a tab is escaped inside the JSON
  // body.
  EXPECT_EQ(report.body, R"({"body":"101:)" + DT_KX_Caption::GetCaption("skin_skier", E_Language::KR) +
                             R"(\tUSD 2.99\t03/07/2026\tGooglePlay\tUID : ?"})");
}

TEST_F(Purchases, TheGrantDoesNotDependOnTheReport) {
  const LoopbackServer broken(LoopbackServer::Reply{.status = 500}),
      silent(LoopbackServer::Reply{.hang = true}), garbled(LoopbackServer::Reply{.body = "\xff<html"});
  // The temporary server is gone by the end of this statement, leaving an address where nothing
  // listens. The three above live through the loop.
  const std::string refusing = LoopbackServer(LoopbackServer::Reply{}).Url();
  for (const std::string& url : {refusing, broken.Url(), silent.Url(), garbled.Url()}) {
    device.settings.purchaseReportUrl = url;
    // Read afresh each round because grants add up: after four rounds the player has 1,200 more.
    const int gold = Player().GetGold();
    Buy(kCoins);
    EXPECT_EQ(Player().GetGold(), gold + 300);
    EXPECT_EQ(PopupCount(), 0u);
  }
}

TEST_F(Purchases, AShopThatCannotOpenSaysWhy) {
  PaymentManager::Instance().InitializeCompleted = false;
  EXPECT_FALSE(OpenShop());
  Wait(0.5);
  EXPECT_TRUE(Shows("isn't open yet"));
  // InitializeCompleted is still false, so this also shows that a lost connection is named ahead
  // of a shop that isn't open.
  device.SetOffline(true);
  EXPECT_FALSE(OpenShop());
  Wait(0.5);
  EXPECT_TRUE(Shows("No connection"));
}

}  // namespace
}  // namespace palvoro
