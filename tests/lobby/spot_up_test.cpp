/*
 * Checks which limited offer ChooseSpotUp brings up and how long it stays. Next is no mere query:
 * a call can open an offer and passes the turn to another kind, so the number and order of calls
 * matter. Time is moved by setting an offer's closing time back, and the expected lengths come
 * from the ads table.
 */
#include "lobby/offers/spot_up.h"

#include "core/tables/skin_table.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "player/user_data_manager.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

constexpr int kSkierPackage = 101, kRemoveAds = 109, kRescueBundle = 201, kCoinOffer = 302;

class SpotUpTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Player().SetLastStage(20);
    Player().AddItemType(E_ItemType::Gold, 500, true, false);
  }
  static void SpendEverything() { Player().AddItemType(E_ItemType::Gold, 0, true, false); }
  // The product that is offered next, or 0.
  static int Next() {
    const auto offer = ChooseSpotUp();
    return offer ? offer->product->idx : 0;
  }
  // Each caller has had the offer opened by Next first, so that there is an entry to change.
  static void ClosedAgo(int idx, double seconds) {
    Player().GetlimitedItem(idx)->clearTime = TimeUtils::NOW().AddSeconds(-seconds);
  }
  static double SecondsLeft(int idx) {
    return Player().GetLimitedItemCloseTime(idx).SecondsSince(TimeUtils::NOW());
  }
  static int Tuning(E_AdsType key) { return TableManager::GetAdsTableData(key); }
};

// With {2, 3, 100}, entry 6 falls on the step of 3 and entry 4 does not, and a third pass in a day
// is refused. A step of 0 lets nobody through, and neither does a chance of 0.
TEST_F(SpotUpTest, TheGateCountsDaysEntriesAndChance) {
  const std::tuple<SpotUpGate, int, int, int> cases[] = {{{2, 3, 100}, 1, 6, 500},
                                                         {{2, 3, 100}, 2, 6, 0},
                                                         {{2, 3, 100}, 0, 4, 0},
                                                         {{2, 0, 100}, 0, 1, 0},
                                                         {{2, 1, 0}, 0, 1, 0}};
  for (const auto& [gate, passedToday, entry, expected] : cases) {
    int passed = 0;
    for (int i = 0; i < 500; ++i) passed += gate.Passes(passedToday, entry);
    EXPECT_EQ(passed, expected) << "entry " << entry << " after " << passedToday;
  }
}

TEST_F(SpotUpTest, TheKindsTakeTurnsAndAnOpenOfferKeepsItsTime) {
  // Bundles turn up only in this test; those that keep the 500 gold from SetUp see none.
  SpendEverything();
  EXPECT_EQ(Next(), kSkierPackage);
  EXPECT_EQ(Next(), kRemoveAds) << "no bundle opens beside the package";
  EXPECT_EQ(Next(), kSkierPackage);
  // Shown twice but opened once: a turn that comes back to an open offer does not open it anew.
  EXPECT_EQ(Player().GetLimitedItemOpenCount(kSkierPackage), 1);

  ClosedAgo(kSkierPackage, 1);
  const int bundle = Next();
  EXPECT_TRUE(bundle == kRescueBundle || bundle == kCoinOffer);
  EXPECT_NEAR(SecondsLeft(bundle), Tuning(E_AdsType::limit_bundle_time1), 1);
  EXPECT_EQ(Next(), kRemoveAds);
  EXPECT_EQ(Next(), bundle);

  ClosedAgo(bundle, 1);
  Player().SetRemoveAdState(true);
  const int other = Next();
  // Either bundle may come first, so the sum tells that the second is the other one: 201 and 302
  // make 503 in both orders.
  EXPECT_EQ(bundle + other, kRescueBundle + kCoinOffer);
  ClosedAgo(other, 1);
  DoubleCheck();
  EXPECT_EQ(Next(), 0) << "both bundles are resting";
}

TEST_F(SpotUpTest, APackageReturnsTwiceAfterItsRests) {
  using enum E_AdsType;
  Player().SetRemoveAdState(true);
  EXPECT_EQ(Next(), kSkierPackage);
  EXPECT_NEAR(SecondsLeft(kSkierPackage), Tuning(limit_package_time1), 1);
  // Pairs each rest with the length of the showing after it. Five seconds before the rest ends
  // nothing is offered, and five seconds after it the package is back.
  for (const auto& [rest, time] :
       {std::pair(limit_package_start1, limit_package_time2), {limit_package_start2, limit_package_time3}}) {
    ClosedAgo(kSkierPackage, Tuning(rest) - 5);
    EXPECT_EQ(Next(), 0);
    ClosedAgo(kSkierPackage, Tuning(rest) + 5);
    EXPECT_EQ(Next(), kSkierPackage);
    EXPECT_NEAR(SecondsLeft(kSkierPackage), Tuning(time), 1);
  }
  // The first showing and two returns are all there is: not even some 115 days bring a fourth.
  ClosedAgo(kSkierPackage, 1e7);
  EXPECT_EQ(Next(), 0);

  // Set back to two openings, the package would be due again, so only the added outfit can hold it
  // back.
  Player().GetlimitedItem(kSkierPackage)->limitedProductOpenCount = 2;
  const SkinRow& outfit = *DT_KX_Skin::GetSkinTableList(E_SkinState::CharOne).back();
  Player().AddSkin(E_SkinState::CharOne, outfit.idx, outfit.shop_idx, false, false);
  EXPECT_EQ(Next(), 0) << "whoever has a third outfit is spared the third showing";
}

TEST_F(SpotUpTest, APackageBoughtInAnotherPuzzleLanguageIsNotOffered) {
  // The purchase is recorded under another puzzle language, yet the package loses its turn here
  // too and the same offer comes twice running.
  Player().SetAlreadyPurchasedItem(1, kSkierPackage);
  EXPECT_EQ(Next(), kRemoveAds);
  EXPECT_EQ(Next(), kRemoveAds);
}

}  // namespace
}  // namespace palvoro
