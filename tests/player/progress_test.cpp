/*
 * Checks the rules a player's record follows during play, from points, stars and balances to daily
 * resets, found words and offers. Each test gets a game already started and saved in English,
 * changes the record through Player() or Shared(), and reads the result back through the same
 * managers. Waits run on the device's virtual clock, which Pass moves by seconds. Start() drops
 * what was not saved, so it tells stored state from state in memory.
 */
#include <climits>

#include "core/tables/progress_tables.h"
#include "core/tables/shop_table.h"
#include "core/tables/stage_tables.h"
#include "core/time/time_utils.h"
#include "player/player_fixture.h"

namespace palvoro {
namespace {

using enum E_SkinState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 24 * 3600;
constexpr int kDailyBoard = -1;

class Progress : public PlayerFixture {
 protected:
  Progress() { StartIn(E_PuzzleLanguage::English); }
};

TEST_F(Progress, WithoutARecordNothingIsKeptOrStored) {
  const auto stored = Store().GetString(kProgressKey);
  // Init was never called on this manager, so it has no record and each setter must drop its
  // value.
  UserDataManager empty;
  empty.SetLastStage(9);
  empty.SetClearTutorial(2);
  empty.AddItemType(E_ItemType::Gold, 5, false, true);
  empty.SaveUserData();
  EXPECT_EQ(empty.LastStage(), 0);
  EXPECT_EQ(empty.CurrentStage(), 1);
  EXPECT_FALSE(empty.IsClearTutorial(2));
  EXPECT_FALSE(empty.DailyDataReset());
  // Gold lives in the shared record, so an addition through the empty manager could have reached
  // the real player; it must not.
  EXPECT_EQ(Player().GetGold(), 0);
  EXPECT_EQ(Store().GetString(kProgressKey), stored);
}

TEST_F(Progress, PointsClimbTheLevels) {
  // One point short of level 2. The next 31 points close that gap with 1 and carry 30 into the new
  // level.
  Player().AddBrilliancePoint(DT_KX_Level::GetNeedPointToNextLv(1) - 1, 7);
  EXPECT_EQ(Player().BPLevel(), 1);
  Player().AddBrilliancePoint(31, 7);
  EXPECT_EQ(Player().BPLevel(), 2);
  EXPECT_EQ(Player().CurLvBpPoint(), 30);
  EXPECT_FLOAT_EQ(Player().BPLvProgressivePercent(), 30.f / DT_KX_Level::GetNeedPointToNextLv(2));
  EXPECT_EQ(Player().GetHighBPin(7), Player().TotalBrilliancePoint());
  Player().AddBrilliancePoint(INT_MAX, 8);
  EXPECT_EQ(Player().TotalBrilliancePoint(), INT_MAX);
}

TEST_F(Progress, StarsAreReplacedPerStageAndNeverSpent) {
  // The second call replaces stage 5's 3 stars with 2, and 4 loose stars make 6. Spending all 6
  // succeeds yet leaves 6, because stars have to be reached, not paid.
  Player().SetStarCount(3, 5);
  Player().SetStarCount(2, 5);
  Player().AddItemType(E_ItemType::DailyStar, 4, false, false);
  EXPECT_FALSE(Player().HasEnoughPrice(E_PurchaseType::DailyStar, 7));
  EXPECT_TRUE(Player().SpendItemType(E_ItemType::DailyStar, 6));
  EXPECT_EQ(Player().GetDailyStar(), 6);
}

TEST_F(Progress, BalancesAreAnnouncedAndCannotBeOverdrawn) {
  const std::tuple<E_ItemType, int (UserDataManager::*)() const, GameEventType> kinds[] = {
      {E_ItemType::Gold, &UserDataManager::GetGold, GameEventType::UpdateGold},
      {E_ItemType::Magnifying, &UserDataManager::GetMagniHint, GameEventType::UpdateMagniHint},
      {E_ItemType::Light, &UserDataManager::GetLightHint, GameEventType::UpdateLightHint},
      {E_ItemType::Shuffle, &UserDataManager::GetShuffleWorkHint, GameEventType::UpdateShuffleWorkHint}};
  for (const auto& [type, balance, event] : kinds) {
    const EventSpy& spy = Spy(event);
    // The true in third place sets the balance instead of adding to it: 999, then 60, then 60 + 40
    // = 100.
    Player().AddItemType(type, 999, false, false);
    Player().AddItemType(type, 60, true, false);
    Player().AddItemType(type, 40, false, true);
    EXPECT_FALSE(Player().SpendItemType(type, 101));
    EXPECT_EQ((Player().*balance)(), 100);
    EXPECT_TRUE(Player().SpendItemType(type, 100));
    EXPECT_EQ((Player().*balance)(), 0);
    // Two fits the addition whose last argument is true and the spending that went through; the
    // refused one changes nothing.
    EXPECT_EQ(spy.received.size(), 2u);
  }
}

TEST_F(Progress, StarsGrantEachSkinOnceAndPutItOn) {
  const SkinRow& skin = CheapestStarSkin();
  Player().AddItemType(E_ItemType::DailyStar, skin.price - 1, false, false);
  EXPECT_FALSE(Player().CheckGetSkinByStar());
  // Stage 1's star is the one that was missing. Stars are not used up, so the refusal that follows
  // comes from the skin being owned already.
  Player().SetStarCount(1, 1);
  EXPECT_TRUE(Player().CheckGetSkinByStar());
  EXPECT_FALSE(Player().CheckGetSkinByStar());
  EXPECT_EQ(Player().GetSelectedSpineSkinName(SkinKindOfShopIdx(skin.shop_idx)), skin.skin_name);
}

TEST_F(Progress, ASkinWithoutARowGivesWayToTheFirstOwned) {
  Player().AddSkin(CharOne, 900, 1900, false, false);
  // No table row belongs to this skin, so the name falls back to that of 1001, which a new record
  // owns.
  Player().SelectSkin(CharOne, 900);
  EXPECT_EQ(Player().GetSelectedSpineSkinName(CharOne), DT_KX_Skin::GetSkinDataByShopID(1001)->skin_name);
  EXPECT_EQ(Player().GetSelectedSpineName(Pet), "");
  EXPECT_EQ(Player().GetSelectedSkin(Pet), nullptr);
}

TEST_F(Progress, ASharedPetFollowsIntoEveryLanguage) {
  EXPECT_TRUE(Shared().AddSkin(Pet, 2, 3002, false, false));
  EXPECT_FALSE(Shared().AddSkin(Pet, 2, 3002, false, false));
  Player().LoadOtherPuzzleLanguageData(E_PuzzleLanguage::French);
  EXPECT_TRUE(Player().SkinIsSelected(Pet, 2));
  EXPECT_NE(Player().GetSelectedSpineName(Pet), "");
  EXPECT_EQ(Player().HadBoneReward(), 3);
}

TEST_F(Progress, BonesAndTheBalloonComeBackAfterTheirWaits) {
  EXPECT_EQ(Player().RemainBoneTime(), -2);
  Player().AddSkin(Pet, 2, 3002, false, false);
  Player().SelectSkin(Pet, 2);
  // Setting the bones to 0 starts the wait. At wait - 1 seconds 1 remains, and the check one
  // second later refills them to 3.
  Player().SetHadBoneReward(0);
  const int wait = TableManager::GetAdsTableData(E_Constraint::petbonereward_reset_time);
  Pass(wait - 1);
  Player().CheckPetBoneRewardResetTime();
  EXPECT_EQ(Player().RemainBoneTime(), 1);
  Pass(1);
  Player().CheckPetBoneRewardResetTime();
  EXPECT_EQ(Player().HadBoneReward(), 3);

  Player().ResetPetRewardUserTIme();
  Pass(TableManager::GetAdsTableData(E_Constraint::balloon_reset_time) - 1);
  Player().CheckPetRewardResetTime();
  EXPECT_FALSE(Player().PetRewardCanOpen());
  Pass(1);
  Player().CheckPetRewardResetTime();
  EXPECT_TRUE(Player().PetRewardCanOpen());
}

TEST_F(Progress, TheDayIsResetOnceEvenWhileItsRewardWaits) {
  const auto play = [] {
    Player().AddCorrectAnswer(kDailyBoard, "sun");
    Player().SetShopAdRewardCount(2);
  };
  play();
  Player().OnApplicationQuit();
  Pass(kDay);
  EXPECT_TRUE(Player().DailyDataReset());
  EXPECT_FALSE(Player().IsHaveCorrectAnswer(kDailyBoard, "sun"));
  EXPECT_EQ(Player().ShopAdRewardCount(), 0);

  play();
  // The day has been reset but its reward not taken. DailyDataReset therefore still returns true
  // after the restart, and the words found since the reset must survive that call. Taking the
  // reward turns it false.
  Player().SaveUserData();
  Start();
  EXPECT_TRUE(Player().DailyDataReset());
  EXPECT_TRUE(Player().IsHaveCorrectAnswer(kDailyBoard, "sun"));
  EXPECT_EQ(Player().ShopAdRewardCount(), 2);
  Player().UpdateDailyRewardRecievedTime();
  EXPECT_FALSE(Player().DailyDataReset());
}

TEST_F(Progress, TheCalendarLastsForItsMonth) {
  Player().DailyDataReset();
  Player().GetDailyStage(2026, 3, 7, true)->clearedList.push_back(E_DailyPuzzleDifficulty::Hard);
  Player().AddDailyStageReward(1);
  Pass(kDay);
  Player().DailyDataReset();
  EXPECT_TRUE(Player().IsClearDailyStage(2026, 3, 7, E_DailyPuzzleDifficulty::Hard));
  EXPECT_THAT(Player().GetDailyStageByKey("20260307")->difficultyUnLockedList,
              ElementsAre(E_DailyPuzzleDifficulty::Easy));
  EXPECT_FALSE(Player().IsHadDailyStageReward(1));
  // 8 March plus 30 days is 7 April, so the March entries go, though they outlasted the step to 8
  // March.
  Pass(30 * kDay);
  Player().DailyDataReset();
  EXPECT_EQ(Player().GetClearDailyStageCount(), 0);
}

TEST_F(Progress, TheSharedDailyRewardComesOnceADay) {
  // Asking uses up the day: nothing claims the reward between the two calls, yet the answer is
  // false after the restart.
  EXPECT_TRUE(Shared().CanReceiveDailyReward());
  Start();
  EXPECT_FALSE(Shared().CanReceiveDailyReward());
  // 365 days lead to the same day and month of the next year, so the year has to count too.
  Pass(365 * kDay);
  EXPECT_TRUE(Shared().CanReceiveDailyReward());
}

TEST_F(Progress, OneNormalBoardIsRememberedBesideTheDailyOne) {
  Player().AddCorrectAnswer(kDailyBoard, "sun");
  Player().AddBonusWord(kDailyBoard, "us");
  Player().AddCorrectAnswer(12, "Tree");
  Player().AddBonusWord(12, "tee");
  // Words for board 13 push out those of board 12, while the daily board is kept apart and neither
  // displaces the other.
  Player().AddCorrectAnswer(13, "sky");
  EXPECT_EQ(Player().GetCorrectAnswerList(12), nullptr);
  EXPECT_THAT(Player().GetBonusWordList(12), IsEmpty());
  EXPECT_THAT(Player().GetBonusWordList(kDailyBoard), ElementsAre("us"));
  Player().AddCorrectAnswer(kDailyBoard, "sea");
  EXPECT_TRUE(Player().IsHaveCorrectAnswer(13, "Sky"));
  EXPECT_THAT(*Player().GetCorrectAnswerList(kDailyBoard), ElementsAre("SUN", "SEA"));
}

TEST_F(Progress, FoundWordsMatchALowerCaseStageFile) {
  const std::vector<Stage> rows = {{.Word = "été"}, {.Bonus = 1, .Word = "thé"}, {.Word = "mer"}};
  Player().AddCorrectAnswer(3, "ÉTÉ");
  // The call returns words, not a number: with true the found ones, with false those still
  // missing, in the rows' own spelling. The bonus row is in neither, and É has to match é, so
  // folding ASCII letters alone would not do.
  EXPECT_THAT(Player().GetCorrectAnswerCount(3, rows, true), ElementsAre("été"));
  EXPECT_THAT(Player().GetCorrectAnswerCount(3, rows, false), ElementsAre("mer"));
}

TEST_F(Progress, TheCoinIsOnAnAnswerAndStaysUntilTaken) {
  const std::vector<Stage> rows = {{.Bonus = 1}, {}, {.Bonus = 1}, {}};
  std::set<int> drawn;
  // Rows 0 and 2 are bonus words, which leaves 1 and 3. If both are equally likely, 50 draws miss
  // one with a chance of 2 in 2^50.
  for (int i = 0; i < 50; ++i) drawn.insert(DrawAnswerRow(rows));
  EXPECT_THAT(drawn, ElementsAre(1, 3));

  const int coin = Player().GetCoinWordIdx(100);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Player().GetCoinWordIdx(100), coin);
  Player().ClearCoinWord(100);
  EXPECT_TRUE(Player().IsAlreadyEarnCoin(100));
  EXPECT_EQ(Player().GetCoinWordIdx(100), -1);
}

TEST_F(Progress, TheEleventhBonusWordPays) {
  Player().SetBonusWordCount(10);
  EXPECT_EQ(Player().GetGold(), 0);
  // Payment comes at 11, not 10, and the count starts again from 0.
  Player().SetBonusWordCount(11);
  EXPECT_EQ(Player().GetGold(), 25);
  EXPECT_EQ(Player().BonusWordCount(), 0);
}

TEST_F(Progress, ARunOfPlayDaysBreaksOnlyAcrossMonths) {
  UserData record;
  const auto playAfter = [&](int days) {
    Pass(days * kDay);
    UserDataManager::UpdateQuestData(E_QuestType::ContinuityGame, 1, record);
    return record.questDataDict[E_QuestType::ContinuityGame].curValue;
  };
  EXPECT_EQ(playAfter(0), 1);   // 7 March
  EXPECT_EQ(playAfter(24), 2);  // 31 March
  EXPECT_EQ(playAfter(1), 3);   // 1 April
  // 1 April plus 40 days is 11 May, so the run begins again at 1. The jump of 24 days did not
  // break it because it stayed within March.
  EXPECT_EQ(playAfter(40), 1);
}

TEST_F(Progress, AnOfferClosesWhenItExpiresIsOutgrownOrIsBought) {
  const auto products = DT_KX_Shop::GetShopIapByMarket();
  const ProductRow& offer =
      **std::ranges::find_if(products, [](const auto* row) { return row->max_stage > 0; });
  // Buying comes last: the loop undoes the other two endings with a new time and a lower last
  // stage, but it cannot undo a purchase.
  const std::function<void()> endings[] = {
      [&] { Pass(1); }, [&] { Player().SetLastStage(offer.max_stage + 1); },
      [&] { Player().SetAlreadyPurchasedItem(offer.tap_group, offer.product_idx); }};
  for (const auto& end : endings) {
    Player().SetLastStage(offer.max_stage);
    Player().SetLimitedItemTime(offer.idx, 3600);
    // The offer still stands at exactly 3600 seconds; the first ending adds the second that closes
    // it.
    Pass(3600);
    EXPECT_TRUE(Player().IsOpenLimitedProduct());
    end();
    EXPECT_FALSE(Player().IsOpenLimitedProduct());
  }
  EXPECT_EQ(Player().GetLimitedItemOpenCount(offer.idx), 3);

  const int unknownOffer = 987'654;
  Player().SetLimitedItemTime(unknownOffer, 3600);
  EXPECT_FALSE(Player().IsOpenLimitedProduct(unknownOffer));
}

TEST_F(Progress, StoryChaptersOpenPastTheirStageAndPlaysRefillDaily) {
  const auto& [gidx, photo] = *DT_KX_Photostory::GetPhotoStoryTableDict().begin();
  Player().SetLastStage(photo->stage_idx);
  Player().CheckSetStoryStage();
  EXPECT_THAT(Player().GetAllCurrentStoryStage(), IsEmpty());
  Player().SetLastStage(photo->stage_idx + 1);
  Player().CheckSetStoryStage();
  EXPECT_THAT(Player().GetAllCurrentStoryStage(), ElementsAre(testing::Pair(gidx, 1)));

  Player().SetCurStoryStage(gidx, 2, true);
  Player().SetCurStoryStage(gidx, 9999, true);
  EXPECT_EQ(Player().GetCurStoryStage(gidx), 2);
  EXPECT_EQ(Player().GetLastSettedStoryStage(), DT_KX_Storymode::GetStageTableStageInfoData(gidx, 2)->idx);

  Player().TryRefreshStoryRemainTime();
  Player().UseStoryCount();
  // A refresh on the same day must not give back the play just used: 3 - 1 stays 2 until the day
  // changes.
  Player().TryRefreshStoryRemainTime();
  EXPECT_EQ(Player().GetRemainStoryCount(), 2);
  Pass(kDay);
  Player().TryRefreshStoryRemainTime();
  EXPECT_EQ(Player().GetRemainStoryCount(), 3);
}

TEST_F(Progress, AGroupIsStampedAsClearedOnce) {
  const EventSpy& spy = Spy(GameEventType::UpdatePlanetPassport);
  const DateTime cleared = TimeUtils::NOW();
  Player().SetPlanet_Clear(4);
  Pass(60);
  Player().SetPlanet_Clear(4);
  EXPECT_EQ(Player().GetPlanet(4)->clearTime, cleared);
  EXPECT_EQ(Player().GetPlanetNewCount(), 1);
  EXPECT_EQ(spy.received.size(), 1u);
}

TEST_F(Progress, TheOutfitsOfBoughtBundlesCanBeClaimedAgain) {
  const ProductRow& bundle = *FirstWhere(DT_KX_Shop::GetShopIapByMarket(), &ProductRow::tap_group, 1);
  // The bundle's last item is its outfit, with the shop number in itm_v2. The last three digits
  // are the skin's own number, so 3002 would give 2.
  const int shopIdx = DT_KX_Shop::GetShopItemListByRefIdx(bundle.product_refgidx).back()->itm_v2;
  const auto owned = [&] { return Player().IsHadSkin(SkinKindOfShopIdx(shopIdx), shopIdx % 1000); };
  // Here the bundle stands under the wrong group and -5 is no product, so neither may hand out a
  // skin.
  Shared().CheckPaidSkin({{2, {bundle.product_idx}}, {1, {-5}}});
  EXPECT_FALSE(owned());
  Shared().CheckPaidSkin({{1, {bundle.product_idx}}});
  EXPECT_TRUE(owned());
}

}  // namespace
}  // namespace palvoro
