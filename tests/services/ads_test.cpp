/*
 * Shows rewarded advertisements, interstitials and the banner through the ad manager and checks
 * what the player gets for them. The Ads fixture offers coins, watches to the end and compares the
 * gold with the balance noted beforehand. Where loading or showing has to fail, BrokenNetwork
 * replaces the network in Services before the manager is asked for anything. Rules that depend on
 * time are tested by moving the device's virtual clock forward.
 */
#include "core/tables/table_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"
#include "services/providers.h"
#include "services/services_fixture.h"

namespace palvoro {
namespace {

class Ads : public ServicesFixture {
 protected:
  static ADManager& Manager() { return ADManager::Instance(); }
  static bool Interstitial(bool forced) {
    return QFPopupFreeCoin::ShowInterstitial(E_InterstitialType::scene_name_lobby, "", forced);
  }

  // The balance is noted before the tap, so GoldGained covers this offer alone. A failed ASSERT
  // here leaves just this helper, and the test goes on.
  void OfferCoins(bool fromBalloon, bool thunder = false) {
    Open<QFPopupFreeCoin>(E_PopupPrefab::QF_4008_0_Popup_FreeCoin).SetFreeCoinPopup(fromBalloon, thunder);
    goldBefore = Player().GetGold();
    ASSERT_TRUE(Tap("OnClick_VideoBtn"));
  }
  void WatchToTheEnd() {
    // The close button is not there at 4.8 seconds but has to be at 5.2.
    Wait(5.2);
    ASSERT_TRUE(Tap("OnClickCloseAd"));
    Wait(3);
  }
  int GoldGained() const { return Player().GetGold() - goldBefore; }

  int goldBefore = 0;
};

TEST_F(Ads, ARewardedCardPaysOnlyWhenWatchedToItsEnd) {
  OfferCoins(false);
  const double gameTime = Time::Now();
  Wait(4.8);
  // The game stands still under the advertisement: of the 4.8 seconds waited, less than 0.1 may
  // reach its clock.
  EXPECT_LT(Time::Now() - gameTime, 0.1);
  EXPECT_FALSE(Reaches("OnClickCloseAd"));
  PressBack();
  Wait(1);
  EXPECT_EQ(GoldGained(), 0);
  EXPECT_EQ(PopupCount(), 0u);
  EXPECT_FALSE(TakeEvent("watch_ad_stage"));

  OfferCoins(false);
  EXPECT_TRUE(OverlayIsUp());
  WatchToTheEnd();
  EXPECT_EQ(GoldGained(), 40);
  EXPECT_EQ(PopupCount(), 0u);
  EXPECT_FALSE(OverlayIsUp());
  EXPECT_TRUE(TakeEvent("watch_ad_stage"));
}

TEST_F(Ads, TheBalloonPaysMoreGoldOrLightning) {
  EventSpy& spy = Spy({GameEventType::CRY_THUNDER});
  OfferCoins(true);
  WatchToTheEnd();
  // Three times the 40 that the card pays.
  EXPECT_EQ(GoldGained(), 120);
  EXPECT_FALSE(Player().PetRewardCanOpen());

  OfferCoins(true, true);
  WatchToTheEnd();
  EXPECT_EQ(GoldGained(), 0);
  // The spy has listened since before the gold round, so one event means that round sent none.
  EXPECT_EQ(spy.received.size(), 1u);
}

TEST_F(Ads, WithoutItsTableRowTheOfferPaysNothingAndCloses) {
  const auto folder = NewTempFolder();
  // The new table has a single row, option, so the row that the offer looks for is missing.
  platform::WriteFile(folder / "DT_KX_Ads.ads.tsv", "ads_type\trate\noption\t3\n");
  ASSERT_EQ(TableManager::Load(ScriptableList::DT_KX_Ads, folder), std::nullopt);
  OfferCoins(false);
  WatchToTheEnd();
  EXPECT_EQ(GoldGained(), 0);
  EXPECT_EQ(PopupCount(), 0u);
}

// Loads what it is told to, and can show nothing.
class BrokenNetwork : public AdNetwork {
 public:
  Task<bool> Load(std::string) override {
    ++loads;
    // The answer comes a frame after the call, so the callers have to cope with waiting even when
    // the result is a failure.
    co_await NextFrame();
    co_return canLoad;
  }
  Task<AdOutcome> Show(std::string, AdFormat) override {
    co_await NextFrame();
    co_return AdOutcome::Failed;
  }
  bool CreateBanner() override { return false; }
  void SetBannerVisible(bool) override {}
  void DestroyBanner() override {}

  bool canLoad = true;
  int loads = 0;
};

TEST_F(Ads, AShowThatFailsCountsAsClosedAndNotEarned) {
  Services().ads = std::make_unique<BrokenNetwork>();
  // The reference stays valid only as long as Services keeps this network.
  auto& network = static_cast<BrokenNetwork&>(*Services().ads);
  bool finished = false;
  Manager().StartCommonReward(ADType::ResultReward, E_ItemType::Gold, 50, [&] { finished = true; });
  Wait(0.5);
  // The callback has to run after a failed show too, or whoever started the advertisement would
  // wait for ever.
  EXPECT_TRUE(finished);
  EXPECT_FALSE(Manager().onRewardComplete || OverlayIsUp());
  EXPECT_TRUE(Shows("No ad is available"));

  network.canLoad = false;
  network.loads = 0;
  ASSERT_TRUE(Interstitial(true));
  EXPECT_FALSE(Manager().IsInterstitialEnd);
  Wait(15);
  EXPECT_TRUE(Manager().IsInterstitialEnd);
  // A failed load is tried once more. After that the interstitial counts as ended, so the game can
  // go on.
  EXPECT_EQ(network.loads, 2);
}

TEST_F(Ads, OneLoadedAheadOfTimeIsShownOnceWithoutAnotherLoad) {
  Services().ads = std::make_unique<BrokenNetwork>();
  const auto& network = static_cast<BrokenNetwork&>(*Services().ads);
  Manager().RequestRewardBasedVideo(ADType::AdBox);
  Wait(0.5);
  EXPECT_EQ(PopupCount(), 0u);
  for (const int loads : {1, 2}) {
    Manager().ShowRewardAd(ADType::AdBox);
    Wait(0.5);
    // The first show uses the advertisement loaded ahead, so the count stays at 1. That one is
    // spent, and the second show has to load anew.
    EXPECT_EQ(network.loads, loads);
  }
}

TEST_F(Ads, InterstitialsKeepTheirDistanceAndSpareBeginnersAndBuyers) {
  const auto sitOutThePause = [&] { platform::VirtualClockOf(device).Advance(180); };
  Player().SetLastStage(9);
  EXPECT_FALSE(Interstitial(false));
  ASSERT_TRUE(Interstitial(true));
  Wait(0.5);
  ASSERT_TRUE(Tap("OnClickCloseAd"));
  Wait(1);
  // Even a forced one is refused so soon after the last. The pause is sat out next, so that the
  // refusal after it can come only from the purchase.
  EXPECT_FALSE(Interstitial(true));

  sitOutThePause();
  Player().SetRemoveAdState(true);
  EXPECT_FALSE(Interstitial(true));
  Player().SetRemoveAdState(false);
  Player().SetLastStage(10);
  EXPECT_TRUE(Interstitial(false));
}

TEST_F(Ads, TheBannerWaitsForANewPlayerAndNeverReturnsOnceRemoved) {
  Player().isFirstAccount = 0;
  Manager().RequestBanner();
  EXPECT_FALSE(Shows("Tip"));
  // One second more than half an hour, the time for which a new player is spared.
  platform::VirtualClockOf(device).Advance(1801);
  RunFrames();
  Manager().RequestBanner();
  EXPECT_TRUE(Shows("Tip"));

  Manager().RemoveBannerAd();
  RunFrames();
  // The second removal finds no banner and must do no harm.
  Manager().RemoveBannerAd();
  Manager().RequestBanner();
  EXPECT_FALSE(Shows("Tip"));
}

}  // namespace
}  // namespace palvoro
