// The daily-puzzle screens that no button leads to, opened by hand.
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "meta/auto_run.h"
#include "meta/daily/dormant/daily_puzzle_lobby.h"
#include "meta/daily/dormant/popup_daily_puzzle_reward.h"
#include "meta/daily/dormant/star_progress_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class DormantDaily : public Scenario {
 protected:
  // Each test begins in the lobby at stage 12 and puts its screen over the lobby or in its place.
  void SetUp() override { StartInLobby(12); }
  static Node& Lobby() { return *palvoro::Game().GetCurrentGameObject(E_CurrentUI::Lobby); }
};

TEST_F(DormantDaily, TheOldLobbyFillsAPictureWithStarsAndStartsAPuzzle) {
  UnloadObject(Lobby());
  Player().SetDailyPuzzleBarCount(2);
  Player().SetDailyPuzzleStar_NewEarn(3);
  Logic().StarPrefCount = 2;
  auto& screen = *LoadScreen<QFDailyPuzzleLobby>(E_ScenePrefab::QF_3002_0_DailyPuzzleLobby);
  // A picture that needs two stars lets two events fill it: the first star to land shows 1/2, and
  // the second reveals the picture and opens the next slot.
  screen.currentProcessSlot->Init(E_DailyPuzState::ShowUI, {.need_starct = 2});
  SendGameEvent(GameEventType::EnterInit, false);
  Wait(2);
  EXPECT_EQ(Player().DailyPuzzleBarCount(), 0);

  SendGameEvent(GameEventType::DailyPuzzleStar_MoveEnd);
  EXPECT_TRUE(HasLabel("1/2"));
  Shot("dormant_lobby");
  SendGameEvent(GameEventType::DailyPuzzleStar_MoveEnd);
  EXPECT_EQ(screen.currentProcessSlot->State, E_DailyPuzState::ShowPicture);
  EXPECT_EQ(screen.nextProcessSlot->State, E_DailyPuzState::ShowUI);
  EXPECT_EQ(Player().DailyPuzzleStar_NewEarn(), 0);

  Player().SetDailyPuzzleComplete(true);
  Tap("OnClickPlay");
  WaitForLabel("Come back tomorrow");
  ClosePopups();
  // With the puzzle marked as complete, play gave only a notice. Once the mark is taken back, the
  // same button must lead to the daily board.
  Player().SetDailyPuzzleComplete(false);
  Tap("OnClickPlay");
  EXPECT_EQ(WaitForBoard().stage, QFCommon::DAILY_PUZZLE_KEY);
}

TEST_F(DormantDaily, TheOldSkinScreenNamesWhatIsTriedOnAndLeadsBackToTheLobby) {
  // Taken before the lobby is unloaded, because the parent can't be reached through it afterwards.
  Node& stage = *Lobby().Parent();
  UnloadObject(Lobby());
  Logic().InGameOpenType = LogicManager::MainGameOpenType::Lobby;
  // Registers the builder under a name made up here, by which LoadItem then finds the screen.
  LoadManager::Instance().PrefabList.Add("OldSkins", BuildDailyPuzzleRewardScreen);
  const auto& screen = *LoadItem<QFPopupDailyPuzzleReward>("OldSkins", stage);
  SendGameEvent(GameEventType::EnterInit, E_SkinState::CharOne);
  EXPECT_EQ(screen.CharLb->Text(), "Devoz");
  Tap("OnClickCharTwo");
  EXPECT_EQ(screen.CharLb->Text(), "Zuzuvu");
  Tap("OnClickPet");
  SendGameEvent(GameEventType::UpdateSkinSelect, 2);
  EXPECT_EQ(screen.PetLb->Text(), "Corgi");
  Wait(0.5);
  Shot("dormant_skins");
  Back();
  // The lobby was unloaded above, so its button can be found only if the back key has loaded it
  // again.
  WaitUntil([this] { return HasButton("OnClickLevel"); }, "the lobby's buttons");
}

TEST_F(DormantDaily, ThePlainCalendarLeafsAcrossTheNewYear) {
  LoadPopup(E_PopupPrefab::QF_4017_0_Popup_Calender);
  WaitForLabel("March 2026");
  // Leads to February 2026, which has 28 days. A 29 would mean a wrong month length or days of a
  // neighbouring month in the grid.
  Tap("previousMonth");
  EXPECT_TRUE(HasLabel("28"));
  EXPECT_FALSE(HasLabel("29"));
  Shot("dormant_calendar");
  Tap("previousMonth");
  // The second of these two taps goes from January 2026 to December 2025, so the year has to
  // change with the month. The tap forward must bring it back.
  Tap("previousMonth");
  EXPECT_TRUE(HasLabel("December 2025"));
  Tap("nextMonth");
  EXPECT_TRUE(HasLabel("January 2026"));
}

TEST_F(DormantDaily, AMarkerSparklesOnlyWhenItIsReached) {
  auto& marker = *LoadItem<QFStarProgressPref>(E_PrefabName::StarProgressPref, Lobby());
  // A marker that is already open when it is set up must stay quiet. Only the update after
  // IsOpened changes sets off the particles, and they are off again within 1.1 seconds.
  marker.Init(true, 77);
  EXPECT_FALSE(marker.openParticle->ActiveSelf());
  marker.Init(false, 77);
  EXPECT_TRUE(HasLabel("77"));
  marker.IsOpened = true;
  marker.UpdatePrefUIState(false);
  EXPECT_TRUE(marker.openParticle->ActiveSelf());
  Wait(1.1);
  EXPECT_FALSE(marker.openParticle->ActiveSelf());
}

TEST_F(DormantDaily, AGallerySlotOnlyClicks) {
  LoadItem(E_PrefabName::DailyPuzzleRewardSlotPref, Lobby())
      ->Get<QFDailyPuzzleRewardSlotPref>()
      ->OnClick_Slot();
  EXPECT_EQ(Sounds().back(), "SE_all_9");
}

TEST_F(DormantDaily, AutoRunAnswersDialogsOnlyOnceItIsRegistered) {
  auto& driver = Lobby().Add<AutoRun>();
  driver.isAutoRun = true;
  ShowNotice("Anyone there?");
  // Long enough for several one-second events to pass. The switch alone does nothing; the driver
  // answers the dialog only after it has registered for those events.
  Wait(3);
  EXPECT_TRUE(HasPopup("OneBtn"));
  driver.RegisterGameEvent(GameEventType::ProcessOneSecond);
  WaitForPopupToClose("OneBtn");
}

}  // namespace
}  // namespace palvoro
