/*
 * Clears stages and follows what comes after: stars, stamps, rewards, popups, chapter cards and
 * the way to the next board. Balances and quest counts are read before the stage is cleared, so
 * that awards can be checked as differences. Some tests reach a rare case by changing the player's
 * data or the current stage row first, since the result is built from them. The older result
 * screen is loaded directly and has to lead on to the right board as well.
 */
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/progress_tables.h"
#include "meta/rewards/popup_common_reward.h"
#include "play/result/game_result.h"
#include "play/result/popup_passport.h"
#include "play/story/popup_desc_hint.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/game_fixture.h"
#include "support/stage_scenario.h"

namespace palvoro {
namespace {

class StageResult : public StageScenario {
 protected:
  static int QuestCount(E_QuestType type) { return Player().GetQuestDataDict()[type].curValue; }
};

TEST(StageStars, FollowTheShareOfAPerfectScore) {
  // The points lie on both sides of the limits: 35 of 35 earns three stars and 34 already two, 18
  // is just over half and 17 just under, and 0 earns none.
  for (const auto& [points, stars] : {std::pair(35, 3), {34, 2}, {18, 2}, {17, 1}, {0, 0}})
    EXPECT_EQ(StarsFor(points, 35), stars) << points;
}

TEST_F(StageResult, PaysTheStampOnceAndAdvancesOneStageHoweverOftenNextIsPressed) {
  StartOnStage(6);
  const int magnifiers = Player().GetMagniHint();
  ClearStage();
  WaitForResult();
  // The card has to outlast the back key: it is looked up below as the first open popup.
  Back();
  Wait(1);
  Shot("result");
  ExpectNoOverflow();
  EXPECT_EQ(Player().GetMagniHint(), magnifiers + 1);
  EXPECT_EQ(Player().GetStageStar(6), 3);
  EXPECT_EQ(Player().TotalBrilliancePoint(), Player().GetHighBPin(6));
  EXPECT_EQ(QuestCount(E_QuestType::StageClear), 7);

  auto& result = dynamic_cast<QFPopupPassport&>(*PopupManager::Instance().OpenPopups().at(0).popup);
  // Two direct calls with no wait between them stand for a double press. A second advance would
  // open stage 8 instead of 7.
  result.OnClickNextStage();
  result.OnClickNextStage();
  EXPECT_EQ(WaitForBoard().stage, 7);
}

TEST_F(StageResult, AKillAsItOpensLosesNoAward) {
  StartOnStage(6);
  const int magnifiers = Player().GetMagniHint();
  ClearStage();
  // Waits for the popup alone, not for the finished result, so the kill falls into the opening.
  // The awards must be saved by then to be found after the restart.
  WaitForPopup("Passport");
  Kill();
  Start();
  WaitForScreen("Lobby");
  EXPECT_EQ(Player().LastStage(), 7);
  EXPECT_EQ(Player().GetStageStar(6), 3);
  EXPECT_GT(Player().TotalBrilliancePoint(), 0);
  EXPECT_EQ(Player().GetMagniHint(), magnifiers + 1);
}

TEST_F(StageResult, AStampsCoinsFlyToTheBalance) {
  StartOnStage(5);
  const StageRow& stage = *Logic().CurrentStageInfoData;
  ASSERT_EQ(stage.rwd_type, E_ItemType::Gold);
  SetBalance(E_ItemType::Gold, 700);
  ClearStage();
  // The sum is taken from the balance as it stands before the card opens. With 700 gold and a
  // stamp worth 50, the label to look for would be 750.
  const std::string balance = std::to_string(Player().GetGold() + stage.rwd_value);
  WaitForPopup("Passport");
  WaitUntil([&] { return std::ranges::count(Sounds(), "SE_gameplay_28") > 0; }, "the stamp");
  Wait(0.4);
  Shot("result_coins");
  EXPECT_TRUE(HasLabel(balance));
  Wait(4);
  // The balance is shown while the coins arrive and has to be gone again afterwards.
  EXPECT_FALSE(HasLabel(balance));
}

TEST_F(StageResult, TheLastStageHasItsDictionaryAndLeadsToItselfAgain) {
  StartOnStage(300);
  ASSERT_EQ(DT_KX_StageList::GetStageTableLastStageID(), 300);
  const size_t words = LogicManager::GetStageData(300).size();
  ClearStage();
  WaitForResult();
  Wait(1);
  Shot("result_last");
  EXPECT_TRUE(HasLabel(Caption("caption083")));
  EXPECT_EQ(Player().LastAlarmStage(), 300);

  Tap("OnClickDictionaryBtn");
  WaitForLabel(fmt::format("1/{}", words));
  Tap("OnClickClose");
  WaitForPopupToClose("Dictionary");
  // Moves on without a button. After stage 300 there is no 301, so the same stage must open once
  // more.
  SendGameEvent(GameEventType::AutoRun);
  EXPECT_EQ(WaitForBoard().stage, 300);
}

TEST_F(StageResult, AnEarlyClearSendsNoOneToLookForSceneryOrOutfitsTheyStartedWith) {
  StartOnStage(2);
  ClearStage();
  WaitForResult();
  for (E_Alarm alarm : {E_Alarm::Theme, E_Alarm::Skin, E_Alarm::Share})
    EXPECT_FALSE(Player().GetAlarmDataDict().ValueOr(alarm)) << static_cast<int>(alarm);
}

TEST_F(StageResult, AStageWithoutAStampOfItsOwnStillEnds) {
  StartOnStage(3);
  // The tables hand out their rows as const, so the cast is needed to take the stamp away. It has
  // to happen before the stage is cleared, because the result reads the row.
  const_cast<StageRow*>(Logic().CurrentStageInfoData)->sub_order_idx = 0;
  ClearStage();
  WaitForResult();
  Tap("OnClickNextStage");
  EXPECT_EQ(WaitForBoard().stage, 4);
}

TEST_F(StageResult, AReplayBelowTheRecordAddsNothingAndTheAdvertisementPays) {
  options.locale = "de_DE";
  options.size = {720, 960};
  StartInLobby(6);
  // Changed in the running game: in a save, a cleared stage that is the furthest reached opens the next one.
  Player().SetClearStageList(6);
  // Stage 6 gets a record of 90 points before it is played. The replay stays below that, so the
  // total must still be 90 and no magnifier is added.
  Player().AddBrilliancePoint(90, 6);
  TapPlay();
  const int magnifiers = Player().GetMagniHint();
  ClearStage();
  WaitForResult();
  Wait(1);
  Shot("result_replay");
  ExpectNoOverflow();
  EXPECT_EQ(Player().TotalBrilliancePoint(), 90);
  EXPECT_EQ(Player().GetMagniHint(), magnifiers);

  const int gold = Player().GetGold();
  Tap("OnClickRewardNextStage");
  WatchAdvertisement();
  WaitForPopup("CommonReward");
  Wait(1.6);
  Shot("reward");
  Tap("OnClickButton_Close");
  // The next stage follows the closing of the reward popup, with no further tap on the card.
  EXPECT_EQ(WaitForBoard().stage, 7);
  EXPECT_EQ(Player().GetGold(), gold + QFPopupPassport::kAdGold);
}

TEST_F(StageResult, TheBackKeyGetsThroughANewTierALevelAndASkin) {
  StartOnStage(4, [] {
    // Starting at -1 leaves the player one point short of level 6: if the five levels needed 10
    // points each, the sum would be 49. The cleared stage then tips the level over.
    int points = -1;
    for (int level = 1; level <= 5; ++level) points += DT_KX_Level::GetNeedPointToNextLv(level);
    Player().AddBrilliancePoint(points, 1);
    Player().SetStarCount(29, 1);
  });
  ClearStage();
  // The order matters: a popup is waited for by name and has to give way to the back key before
  // the next one can be met.
  for (const char* popup : {"OneBtn", "Levelup", "CommonReward", "SkinReward"}) {
    WaitForPopup(popup);
    Wait(0.8);
    Shot(popup);
    Back();
  }
  Tap("OnClickNextStage");
  EXPECT_EQ(WaitForBoard().stage, 5);
  EXPECT_EQ(Player().BPLevel(), 6);
}

TEST_F(StageResult, AnEarnedThemeColoursTheBoardAfterTheChapterCard) {
  options.locale = "th_TH";
  options.size = {720, 1680};
  StartOnStage(20);
  const int themes = QuestCount(E_QuestType::HadTheme);
  ClearStage();
  WaitForResult();
  Wait(1);
  Shot("result_theme");
  Tap("OnClickNextStage");
  WaitForScreen("Chapter");
  Wait(1);
  Shot("chapter");
  // The chapter card carries its title twice, in the language of the puzzle and in that of the
  // player.
  EXPECT_TRUE(HasLabel("The Lights of Paris"));
  EXPECT_TRUE(HasLabel("แสงไฟแห่งปารีส"));
  EXPECT_EQ(WaitForBoard().stage, 21);
  Shot("new_theme");
  EXPECT_EQ(Logic().stageTileColorText, "tile_meadow");
  EXPECT_EQ(QuestCount(E_QuestType::HadTheme), themes + 1);
}

TEST_F(StageResult, ARewardIsGrantedAndAnnouncedOnceHoweverItsPopupEnds) {
  StartInLobby();
  auto& spy = Logic().GetNode().Add<EventSpy>();
  spy.RegisterGameEvent(GameEventType::UpdateGold);
  int announced = 0;
  // Records the balance at the moment of the event. The check below thus shows that the gold has
  // been granted by the time listeners hear of it.
  spy.onEvent = [&](GameEvent&) { announced = Player().GetGold(); };
  // The first ending presses the back key twice without a pause, the second closes all popups from
  // outside. Both must grant the 7 gold and run the callback exactly once.
  const Callback endings[] = {[&] { Back(), Back(); }, [] { PopupManager::Instance().ClosePopup_All(); }};
  for (const Callback& end : endings) {
    const int gold = Player().GetGold();
    int calls = 0;
    LoadPopup<KXPopupCommonReward>(E_PopupPrefab::QF_4001_1_Popup_CommonReward)
        ->InitPopup(E_ItemType::Gold, 7, [&] { ++calls; });
    end();
    Wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Player().GetGold(), gold + 7);
    EXPECT_EQ(announced, gold + 7);
  }
  // The spy's handler holds references to locals of this test, so it must hear no more events once
  // they are gone.
  spy.UnregisterGameEvent();
}

TEST_F(StageResult, TheStoryHintHidesAnswersUntilTheyAreFound) {
  StartOnStage(1);
  StageRow stage = *Logic().CurrentStageInfoData;
  stage.answer_hint = "We saw";
  // Doubled braces print as single ones, so three answers give "We saw {0} {1} {2}", with a place
  // for each answer by its index.
  for (size_t i = 0; i < Logic().AllAnswerList.size(); ++i) stage.answer_hint += fmt::format(" {{{}}}", i);
  const std::string found = DragAnAnswer();
  Wait(kFlightSeconds);
  // The logic points at a local copy from here on. The real row is put back before the board goes
  // on, as the copy ends with this test.
  const StageRow* real = std::exchange(Logic().CurrentStageInfoData, &stage);
  LoadPopup(E_PopupPrefab::QF_4020_0_Popup_DescHint);
  Wait(1);
  Shot("story_hint");
  EXPECT_TRUE(HasLabel(ToLower(found)));
  EXPECT_TRUE(HasLabel("●●●"));
  // An index beyond the list of answers must yield an empty hint.
  stage.answer_hint = "{99}";
  EXPECT_EQ(KXPopupDescHint::UpdateHintDesc(), "");
  Logic().CurrentStageInfoData = real;
  Back();
  WaitForBoard();
}

TEST_F(StageResult, TheOlderScreenStillLeadsThroughAThemeToTheNextChapter) {
  StartOnStage(20);
  LoadScreen<QFGameResult>(E_ScenePrefab::QF_3001_2_GameResult)->Init({});
  Tap("OnClickGiftPopupClose");
  Wait(1);
  Shot("older_result");
  Tap("OnClickLevel");
  WaitForScreen("Chapter");
  EXPECT_EQ(WaitForBoard().stage, 21);
  EXPECT_EQ(Player().CurThemeIdx(), 1);
}

TEST_F(StageResult, TheOlderScreenLeadsFromAReplayThroughItsDictionaryToTheNextStage) {
  StartOnStage(12);
  // With stage 23 reached, stage 12 counts as a replay. The way on leads to 13, the stage after
  // the one played, and not to the furthest one.
  Player().SetLastStage(23);
  LoadScreen<QFGameResult>(E_ScenePrefab::QF_3001_2_GameResult)->Init({"apple", "pear"});
  Wait(1);
  Shot("older_replay");
  ExpectNoOverflow();
  QFGameResult::Instance().OnClickDict();
  // The two words given to Init are the whole dictionary here, hence page 1 of 2.
  WaitForLabel("1/2");
  Tap("OnClickClose");
  Wait(1);
  Back();
  EXPECT_EQ(WaitForBoard().stage, 13);
  EXPECT_FALSE(QFGameResult::isGameResultScene());
}

}  // namespace
}  // namespace palvoro
