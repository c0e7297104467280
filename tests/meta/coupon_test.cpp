/*
 * Redeems coupon codes through the popup against small local servers that answer, refuse, fail or
 * stay silent. A test points the device's coupon address at its server, types and confirms a code
 * with Redeem, and then looks at the popup's error label, at the dialogs or at the player's gold.
 * Codes refused before sending and a popup closed too early are covered as well.
 */
#include "meta/coupon/popup_coupon.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

class Coupon : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    popup = Open<QFPopupCoupon>(E_PopupPrefab::QF_4021_0_Popup_Coupon);
  }
  // The waiting overlay must be gone half a second after confirming, whatever the server does. A
  // failed ASSERT leaves this helper only, and the calling test goes on.
  void Redeem(const std::string& code) {
    popup->codeField->SetValue(code);
    ASSERT_TRUE(Tap("OnClick_Confirm"));
    Wait(0.5);
    EXPECT_FALSE(OverlayIsUp());
  }

  Handle<QFPopupCoupon> popup;
};

TEST_F(Coupon, RewardsAreGrantedAndListedInOrder) {
  LoopbackServer server(LoopbackServer::Reply{
      .body =
          R"({"state":1,"rewards":[{"type":1,"index":0,"count":100},{"type":1,"index":9,"count":1},{"type":0,"index":2003},{"type":0,"index":2003},{"type":1,"index":4,"count":3}]})"});
  device.settings.couponUrl = server.Url();
  const int gold = Player().GetGold();
  Redeem("a b/c");
  EXPECT_EQ(server.Requests().at(0).target,
            "/couponuse/a%20b%2Fc/" + device.preferences->GetString("AdvertisingId").value());
  EXPECT_EQ(Player().GetGold(), gold + 100);
  EXPECT_TRUE(Shows("Coins x100\n“Skier”\nStars x3"));
}

TEST_F(Coupon, ARefusalOrAnUnreadableReplyOpensNoDialog) {
  // No server has been set up yet, and the answer is an error caption of its own.
  Redeem("BUILTIN");
  EXPECT_EQ(popup->ErrorLabel->CaptionId(), "caption206");
  const std::pair<const char*, const char*> cases[] = {{R"({"state":2})", "caption207"},
                                                       {"<html>", "Is ServerError"},
                                                       {R"({"state":77})", "Is ServerError"},
                                                       {R"({"state":1})", ""}};
  // An unreadable body and an unknown state share one caption, and success without rewards clears
  // it. The single popup counted is the coupon's own, so no dialog has opened.
  for (const auto& [body, caption] : cases) {
    LoopbackServer server(LoopbackServer::Reply{.body = body});
    device.settings.couponUrl = server.Url();
    Redeem("CODE");
    EXPECT_EQ(popup->ErrorLabel->CaptionId(), caption) << body;
    EXPECT_EQ(PopupCount(), 1u);
  }
}

TEST_F(Coupon, CodesThatWouldChangeThePathAreNotSent) {
  LoopbackServer server(LoopbackServer::Reply{});
  device.settings.couponUrl = server.Url();
  // In a path, a dot stands for the current level and two dots for the one above, and an empty
  // code would leave nothing between the slashes. All are turned down before a request is made.
  for (const char* code : {"", ".", ".."}) Redeem(code);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(Shows("isn't valid"));
}

TEST_F(Coupon, AServerThatFailsEndsInADialog) {
  // The body reports success, but the status 500 outweighs it. The next reply is valid JSON and is
  // refused for its size of over 70,000 bytes.
  const LoopbackServer broken(LoopbackServer::Reply{.status = 500, .body = R"({"state":1})"});
  const LoopbackServer oversize(
      LoopbackServer::Reply{.body = R"({"state":1)" + std::string(70'000, ' ') + "}"});
  for (const std::string& url :
       {broken.Url(), oversize.Url(), LoopbackServer(LoopbackServer::Reply{}).Url()}) {
    device.settings.couponUrl = url;
    Redeem("CODE");
    EXPECT_TRUE(Shows("Connection problem"));
    // The dialog has to go before the next round can reach the confirm button.
    PressBack();
    Wait(0.5);
  }
}

TEST_F(Coupon, APopupClosedInMidRequestLeavesNoOverlay) {
  popup->codeField->SetValue("CODE");
  // Confirming and closing follow each other with no frame between, so the request is still open
  // when its popup goes away. The overlay must come down regardless.
  popup->OnClick_Confirm();
  EXPECT_TRUE(OverlayIsUp());
  popup->OnClickButton_Close(false);
  Wait(0.5);
  EXPECT_FALSE(OverlayIsUp());
}

TEST_F(Coupon, SilenceEndsInADialogToo) {
  const LoopbackServer silent(LoopbackServer::Reply{.hang = true});
  device.settings.couponUrl = silent.Url();
  Redeem("CODE");
  EXPECT_TRUE(Shows("Connection problem"));
}

}  // namespace
}  // namespace palvoro
