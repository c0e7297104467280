/*
 * Plays the daily gift popup through whole game sessions and compares what the player owns with
 * what the reward tables promise. Each test prepares a save first, since the day to be paid comes
 * from it, and then lets Arrive start the game. Expected holdings are worked out while the boxes
 * are still closed, because a gift counts as owned as soon as its box opens. Killing the game and
 * moving its clock on show whether a day is paid once and the next one follows.
 */
#include <gmock/gmock.h>

#include "core/tables/reward_tables.h"
#include "lobby/top_bar/common_ui.h"
#include "player/user_data_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

using namespace std::chrono_literals;

class DailyReward : public Scenario {
 protected:
  using Holdings = std::map<E_ItemType, int>;

  void Arrive() {
    Start();
    WaitForPopup("DayReward");
  }

  // Covers four kinds of item. A gift of another kind would add a key to the expected holdings
  // that is missing here, and the comparison would fail.
  static Holdings Owned() {
    return {{E_ItemType::Gold, Player().GetGold()},
            {E_ItemType::Magnifying, Player().GetMagniHint()},
            {E_ItemType::Light, Player().GetLightHint()},
            {E_ItemType::Shuffle, Player().GetShuffleWorkHint()}};
  }

  // The day leads to a group and the group to its gifts. Amounts are added to what is there, so 20
  // gold and a gift of 5 make 25, and two gifts of one kind both count.
  static Holdings WithGiftsOfDay(int day, Holdings holdings) {
    const int group = DT_KX_Dailyreward::DailyRewardFindRefIdxByIdx(day);
    for (const auto& [type, amount] : DT_KX_Dailyreward::DailyRewardFindByGidx(group))
      holdings[type] += amount;
    return holdings;
  }

  // The first box is free and each of the other two costs an advertisement. They are opened in the
  // order two, three, one, so the order on screen can't matter.
  void OpenEveryBox() {
    Tap("OnClickGiftTwo");
    Tap("OnClickADContinue");
    WatchAdvertisement();
    Tap("OnClickGiftThr");
    Tap("OnClickADContinue");
    WatchAdvertisement();
    Wait(0.5);
    Shot("gift_last_box");
    EXPECT_FALSE(HasButton("OnClickGiftTwo"));
    Tap("OnClickGiftOne");
    WaitForLabel("Collect");
    Wait(0.5);
  }
};

TEST_F(DailyReward, ThreeBoxesPayTheDaysGiftsOnceAndTheCycleStartsAgain) {
  const int lastDay = 7;
  PrepareSave(12, [] { Player().SetDailyRewardNum(lastDay); });
  // Paying day 7 leaves the stored number at 8. A day later the popup must pay day 1 all the same,
  // and the number becomes 2.
  for (const int day : {lastDay, 1}) {
    Arrive();
    const Holdings expected = WithGiftsOfDay(day, Owned());
    OpenEveryBox();
    Shot("gift_third");
    EXPECT_FALSE(HasButton("OnClickADContinue"));
    TapLabel("Collect");
    WaitForPopupToClose("DayReward");
    EXPECT_EQ(Owned(), expected);

    // Killed rather than quit, so the payment must already be saved. The new start on the same day
    // must neither show the popup nor pay again.
    Kill();
    Start();
    WaitForScreen("Lobby");
    Wait(1);
    EXPECT_FALSE(HasPopup("DayReward"));
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Player().DailyRewardNum(), day + 1);
    Quit();
    options.now += 24h;
  }
}

TEST_F(DailyReward, ADayWithOneGiftOffersNoAdvertisementAfterIt) {
  PrepareSave(12, [] { Player().SetDailyRewardNum(4); });
  Arrive();
  const Holdings expected = WithGiftsOfDay(4, Owned());
  Tap("OnClickGiftTwo");
  WaitForLabel("Collect");
  Wait(1);
  EXPECT_FALSE(HasButton("OnClickADContinue"));
  // Collect hasn't been tapped yet: the gift is already owned.
  EXPECT_EQ(Owned(), expected);
}

TEST_F(DailyReward, LeavingTheAdvertisementEarlyClosesThePopupWithTheFirstGiftKept) {
  PrepareSave(12);
  Arrive();
  Wait(0.6);
  Shot("gift_boxes");
  EXPECT_FALSE(HasButton("OnClickClose")) << "no stray tap may forfeit the gift";
  const Holdings before = Owned();
  Tap("OnClickGiftOne");
  const Holdings afterOne = Owned();
  EXPECT_NE(afterOne, before);
  // The other boxes stay shut until an advertisement has been watched.
  EXPECT_FALSE(HasButton("OnClickGiftTwo"));
  Wait(1.2);
  Shot("gift_first");
  ExpectNoOverflow();
  Tap("OnClickADContinue");
  SkipAdvertisement();
  WaitForPopupToClose("DayReward");
  EXPECT_EQ(Owned(), afterOne);
}

// The back key on the card does what its close button does: it leaves the card, and the reward takes that as
// it takes any advertisement cut short. Once the card has been watched, the next box is offered.
TEST_F(DailyReward, TheBackKeyOnTheAdvertisementLeavesItAsItsCloseButtonDoes) {
  for (const bool watched : {false, true}) {
    for (const bool byKey : {false, true}) {
      // A fresh folder for each of the four cases, so that the gift of the first day is waiting
      // again.
      options.dataDir = NewTempFolder();
      PrepareSave(12);
      Arrive();
      Wait(0.6);
      Tap("OnClickGiftOne");
      const Holdings afterOne = Owned();
      Wait(1.2);
      Tap("OnClickADContinue");
      WaitUntil([this] { return HasButton("OnClickSkipAd"); }, "the advertisement");
      // The close button appears only at the end, so waiting for it is what makes the card a
      // watched one.
      if (watched) WaitUntil([this] { return HasButton("OnClickCloseAd"); }, "the end of the advertisement");
      if (byKey)
        Back();
      else
        Tap(watched ? "OnClickCloseAd" : "OnClickSkipAd");
      Wait(1);
      EXPECT_FALSE(HasButton("OnClickSkipAd") || HasButton("OnClickCloseAd")) << watched << byKey;
      EXPECT_EQ(HasPopup("DayReward"), watched) << watched << byKey;
      EXPECT_EQ(HasButton("OnClickGiftTwo"), watched) << watched << byKey;
      EXPECT_EQ(Owned(), afterOne) << watched << byKey;
      Kill();
    }
  }
}

}  // namespace
}  // namespace palvoro
