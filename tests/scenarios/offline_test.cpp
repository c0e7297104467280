/*
 * Cuts the connection once the lobby is up and checks that play goes on and that failed
 * advertisements, rankings, logins and coupons end in a message the player can close.
 */
#include "engine/runtime.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class Offline : public Scenario {};

TEST_F(Offline, AStageStillClearsWhenItsInterstitialCannotBeShown) {
  StartInLobby(22, [] { Player().SetAdStageStartRate(100); });
  Device().SetOffline(true);
  Tap("OnClickLevel");
  ClearStage();
  WaitForPopup("Passport");
  EXPECT_EQ(Player().LastStage(), 23);
  // The rate falls from 100 to 0 although no advertisement could be shown.
  EXPECT_EQ(Player().AdStageStartRate(), 0);
}

TEST_F(Offline, NoServiceLeavesTheOverlayUp) {
  StartInLobby(30);
  Device().SetOffline(true);
  ADManager::Instance().ShowRewardAd(ADType::GetCoin);
  WaitForLabel("No ad is available");
  Tap("OnClickButton1");

  Tap("OnClickRanking");
  WaitForLabel("Nobody is ranked");
  ClosePopups();

  Tap("OnClickButtonOne");
  Tap("OnClick_FacebookDisconnect");
  Tap("OnClickConnect");
  Tap("OnClick_Coupon");
  Game().Type("CODE");
  Tap("OnClick_Confirm");
  WaitForLabel("Connection problem");
  ClosePopups();
  // The play button can be reached again only if nothing still covers the lobby.
  EXPECT_TRUE(HasButton("OnClickLevel"));
}

}  // namespace
}  // namespace palvoro
