/*
 * Plays daily puzzles from the calendar in the running game, with a clock that the tests move, and
 * checks that stars, gold, gifts and milestones are paid to the right day and no more often than
 * expected. A typical test opens the calendar, picks a day and difficulty, wins, and compares the
 * balance with the one read as the celebration starts. Prizes are added after that moment, so the
 * order of reading and waiting matters. Many tests then restart the game to see what was saved.
 */
#include <gmock/gmock.h>

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "lobby/top_bar/common_ui.h"
#include "meta/daily/calender.h"
#include "meta/skins/skin_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

using namespace std::chrono_literals;

// The clock starts on Saturday, 7 March 2026.
class DailyPuzzles : public Scenario {
 protected:
  using enum E_DailyPuzzleDifficulty;
  static constexpr int kStage = 12;
  static constexpr double kCelebrationSeconds = 2.5;

  void StartOnCalendar(const std::function<void()>& prepare = {}) {
    StartInLobby(kStage, prepare);
    OpenCalendar();
  }
  void OpenCalendar() {
    Tap("OnClickDailyPuzzle");
    WaitForScreen("Calendar");
    Wait(0.5);
  }
  // The clock is moved while the game is closed, so the new date is first seen at the start. With
  // 0h this is a plain restart that shows what was saved.
  void ComeBackAfter(std::chrono::hours away) {
    Quit();
    options.now += away;
    Start();
    WaitForScreen("Lobby");
    ClosePopups();
    OpenCalendar();
  }
  // The day buttons are counted from 0, so 1 March is button 0.
  void TapDay(int day) { Tap("OnClickDaily", day - 1); }

  // Watches the advertisement of a difficulty that is still locked.
  void Begin(E_DailyPuzzleDifficulty difficulty, bool locked) {
    // After the advertisement for a past day the choice of difficulty opens by itself, and then
    // the button must not be tapped again.
    if (!HasPopup("Difficulty")) Tap("OnClickDailyBtn");
    Tap("OnClick_" + EnumName(difficulty));
    if (locked) WatchAdvertisement();
    WaitForBoard();
  }
  // Ends as the celebration begins. Gives the gold that the player had then.
  int Win(E_DailyPuzzleDifficulty difficulty) {
    // Easy is open from the start, while the other two cost an advertisement. This holds for the
    // first visit of a day.
    Begin(difficulty, difficulty != Easy);
    ClearStage();
    WaitForScreen("Calendar");
    return Player().GetGold();
  }
  void LeaveBoard() {
    Wait(1.5);
    Back();
    WaitForScreen("Calendar");
  }

  // The day's reset comes first, as it would empty the month.
  static void RecordEasyWins(int days) {
    Player().DailyDataReset();
    for (int day = 1; day <= days; ++day) Player().AddDailyStage(false, 2026, 3, day).clearedList = {Easy};
  }
  static int Hints() {
    // A sum over the three kinds, so that a test need not know which one a gift holds.
    return Player().GetMagniHint() + Player().GetLightHint() + Player().GetShuffleWorkHint();
  }
  // The gold written on the top bar, which can lag behind the player's balance while it is being
  // counted up.
  static std::string ShownGold() { return KXCommonUI::Instance().btnGold.goldTextLb->Text(); }
};

TEST_F(DailyPuzzles, EachDifficultyPaysAStarAndItsGoldAndAllThreeEarnOneGift) {
  StartOnCalendar();
  int stars = Player().GetDailyStar();
  for (const auto& [difficulty, prize] : {std::pair(Easy, 10), {Normal, 30}, {Hard, 50}}) {
    const int gold = Win(difficulty);
    Wait(0.4);
    Shot("calendar_win");
    Wait(kCelebrationSeconds);
    // Win read the gold before the prize was added, so the difference must be exactly this prize.
    EXPECT_EQ(Player().GetGold(), gold + prize);
    EXPECT_EQ(ShownGold(), std::to_string(gold + prize));
    EXPECT_EQ(Player().GetDailyStar(), ++stars);
  }
  EXPECT_TRUE(HasLabel("3/80"));
  EXPECT_EQ(Player().GetQuestDataDict()[E_QuestType::HadStar].curValue, 3);

  // Taken before the gift is opened, to show that it adds one hint and no gold.
  const int hints = Hints(), gold = Player().GetGold();
  Tap("OnClickDailyBtn");
  Tap("OnClick_Easy");
  EXPECT_TRUE(HasPopup("Difficulty")) << "a won puzzle cannot be played again";
  Shot("difficulty_won");
  EXPECT_TRUE(HasLabel(Caption("difficulty_gift_ready")));
  Tap("OnClickGiftBtn");
  WaitForPopup("CommonReward");
  Wait(3);
  ClosePopups();
  EXPECT_EQ(Hints(), hints + 1);

  // After the restart the gift must be remembered as taken, so none of the balances may move.
  ComeBackAfter(0h);
  Tap("OnClickDailyBtn");
  WaitForLabel("solved all");
  EXPECT_EQ(Hints(), hints + 1);
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_EQ(Player().GetDailyStar(), stars);
}

TEST_F(DailyPuzzles, APastDayIsUnlockedByAnAdvertisementUntilTheMonthEnds) {
  StartOnCalendar();
  // The clock stands at 7 March, so the choice must stay on the 7th.
  TapDay(8);
  EXPECT_EQ(Player().CurDailyPuzzlePlayingDay(), 7) << "tomorrow cannot be chosen";
  TapDay(1);
  Tap("OnClickDailyBtn");
  // An advertisement broken off early must not unlock the day.
  SkipAdvertisement();
  ClosePopups();
  EXPECT_TRUE(HasLabel("Unlock"));
  Shot("calendar_locked");

  Tap("OnClickDailyBtn");
  WatchAdvertisement();
  WaitForPopup("Difficulty");
  Win(Easy);
  EXPECT_TRUE(Player().IsClearDailyStage(2026, 3, 1, Easy));
  EXPECT_EQ(Player().GetClearDailyStageCount(), 1);

  // 7 March plus 24 days is 31 March, still the same month, so the unlocked day and its star
  // remain.
  ComeBackAfter(24 * 24h);
  EXPECT_EQ(Player().CurDailyPuzzlePlayingDay(), 31);
  TapDay(1);
  EXPECT_FALSE(HasLabel("Unlock"));
  EXPECT_TRUE(HasLabel("1/80"));

  // Two days on it is 2 April. Day 1 is now 1 April, which was never unlocked, and the month's
  // count starts at 0 while the star itself is kept.
  ComeBackAfter(2 * 24h);
  EXPECT_TRUE(HasLabel("0/80"));
  TapDay(1);
  EXPECT_TRUE(HasLabel("Unlock"));
  EXPECT_EQ(Player().GetDailyStar(), 1);
}

TEST_F(DailyPuzzles, AHalfPlayedBoardIsResumedOnlyByItsOwnPuzzle) {
  StartOnCalendar();
  const auto foundCount = [] {
    return std::ssize(Logic().AllAnswerList) - std::ssize(Logic().UnfoundAnswers());
  };
  // Daily puzzles keep their found words under stage -1 whatever the day or difficulty, so words
  // of one puzzle could show up in another.
  const auto isRemembered = [](const std::string& word) { return Player().IsHaveCorrectAnswer(-1, word); };

  Begin(Easy, false);
  const std::string easyWord = DragAnAnswer();
  LeaveBoard();
  ComeBackAfter(0h);
  Begin(Easy, false);
  // The word found before the restart is still open, and no other.
  EXPECT_EQ(foundCount(), 1);
  LeaveBoard();

  Begin(Normal, true);
  EXPECT_FALSE(isRemembered(easyWord));
  const std::string normalWord = DragAnAnswer();
  LeaveBoard();

  // Back to a list that was drawn earlier, and then on to another day.
  Begin(Easy, false);
  EXPECT_FALSE(isRemembered(normalWord));
  const std::string again = DragAnAnswer();
  LeaveBoard();
  Begin(Easy, false);
  // Leaving and returning to the same puzzle keeps the word; the other day below, at the same
  // difficulty, must not have it.
  EXPECT_TRUE(isRemembered(again));
  LeaveBoard();
  TapDay(3);
  Tap("OnClickDailyBtn");
  WatchAdvertisement();
  WaitForPopup("Difficulty");
  Begin(Easy, false);
  EXPECT_FALSE(isRemembered(again));
}

TEST_F(DailyPuzzles, TheFifthWinPaysTheFirstMilestoneOnce) {
  // Wins on days 1 to 4, and today's is the fifth. It pays 10 for Easy and 50 for the milestone.
  StartOnCalendar([] { RecordEasyWins(4); });
  int gold = Win(Easy);
  WaitForPopup("CommonReward");
  Wait(3);
  ClosePopups();
  EXPECT_EQ(Player().GetGold(), gold + 10 + 50);

  // A second win on the same day pays its own 30 and leaves the milestone alone.
  gold = Win(Normal);
  Wait(kCelebrationSeconds);
  Shot("calendar_milestone");
  EXPECT_FALSE(HasPopup("CommonReward"));
  EXPECT_EQ(Player().GetGold(), gold + 30);

  // The next day's first win finds the milestone's need still met, and it is paid once more.
  ComeBackAfter(24h);
  gold = Win(Easy);
  WaitForPopup("CommonReward");
  Wait(3);
  ClosePopups();
  EXPECT_EQ(Player().GetGold(), gold + 10 + 50);
}

TEST_F(DailyPuzzles, AWinAfterTheMonthsLastMidnightCountsForThatMonthAndTheNextStartsAfresh) {
  options.now += 24 * 24h;  // 31 March
  StartOnCalendar([] { RecordEasyWins(4); });
  Begin(Easy, false);
  // The board was begun on 31 March and is finished after midnight, in April.
  StayAway(12 * 3600);
  ClearStage();
  WaitForScreen("Calendar");
  // Added up before the reward is shown, as the balance grows from here on.
  const int gold = Player().GetGold() + 10 + 50;
  WaitForPopup("CommonReward");
  Wait(3);
  ClosePopups();
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_TRUE(HasLabel("0/80"));

  // The calendar has moved on to 1 April, so Easy can be won again there.
  Win(Easy);
  Wait(kCelebrationSeconds);
  EXPECT_FALSE(HasPopup("CommonReward")) << "the wins of March reach no milestone of April";
  ComeBackAfter(0h);
  EXPECT_TRUE(Player().IsClearDailyStage(2026, 4, 1, Easy));
}

TEST_F(DailyPuzzles, PetSlotsOnTheCalendarFollowTheChosenPet) {
  StartOnCalendar();
  auto& calendar = *palvoro::Game().GetCurrentGameObject(E_CurrentUI::Calendar)->Get<KXCalender>();
  const Handle<KXSkinSlotPref> slot = LoadItem<KXSkinSlotPref>(E_PrefabName::SkinSlotPref, calendar);
  slot->Setup(*DT_KX_Skin::GetSkinDataByShopID(3002), E_SkinState::Pet, false, false, true);
  // The calendar is given the slot in its list, so it also receives the selection event and has to
  // clear the slot away later.
  calendar.skinSlotPrefList = {slot};
  for (const int chosen : {2, 1}) {
    SendGameEvent(GameEventType::UpdateSkinSelect, chosen);
    EXPECT_EQ(slot->selectableObj->ActiveSelf(), chosen == 2);
  }
  calendar.DestroySlots();
  // Destruction takes effect a little later. The handle held here does not keep the slot alive and
  // then reads as empty.
  Wait(0.1);
  EXPECT_FALSE(slot);
}

TEST_F(DailyPuzzles, AWinThatBringsASkinWithinReachPresentsIt) {
  const int painter = 1002;
  StartOnCalendar([] {
    // One star short of the price, so the single star of an Easy win is enough.
    Player().AddItemType(E_ItemType::DailyStar, DT_KX_Skin::GetSkinDataByShopID(painter)->price - 1, true,
                         false);
  });
  Win(Easy);
  WaitForPopup("Skin");
  EXPECT_TRUE(Player().IsHadSkin_ByShopId(E_SkinState::CharOne, painter));
  // Read while the skin is presented, when the win is already counted; the restart must not change
  // either number.
  const int stars = Player().GetDailyStar(), gold = Player().GetGold();
  Tap("OnClickOK");
  WaitForScreen("Calendar");

  Restart();
  WaitForScreen("Lobby");
  EXPECT_TRUE(Player().IsHadSkin_ByShopId(E_SkinState::CharOne, painter));
  EXPECT_EQ(Player().GetSelectedSpineSkinName(E_SkinState::CharOne),
            DT_KX_Skin::GetSkinDataByShopID(painter)->skin_name);
  EXPECT_EQ(Player().GetDailyStar(), stars) << "a skin earned by stars costs none";
  EXPECT_EQ(Player().GetGold(), gold);
}

// A moment and a way of leaving while the win is still being celebrated.
struct Departure {
  double seconds;  // into the celebration
  bool quits;
};

class LeavingTheCelebration : public DailyPuzzles, public testing::WithParamInterface<Departure> {};

TEST_P(LeavingTheCelebration, StillPaysTheWinAndItsMilestoneOnce) {
  StartOnCalendar([] { RecordEasyWins(4); });
  // The full pay is fixed at the start of the celebration: 10 for the fifth win and 50 for its
  // milestone.
  const int gold = Win(Easy) + 10 + 50;
  Wait(GetParam().seconds);
  if (GetParam().quits)
    Restart();
  else
    Back();
  WaitForScreen("Lobby");
  // Leaves time for a payment that comes late, so being paid twice would show as well.
  Wait(kCelebrationSeconds);
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_EQ(ShownGold(), std::to_string(gold));
  EXPECT_EQ(Player().GetDailyStar(), 1);
}

// Both moments lie within the 2.5 seconds that the other tests allow for the celebration.
INSTANTIATE_TEST_SUITE_P(DailyPuzzles, LeavingTheCelebration,
                         testing::Values(Departure{0.3, false}, Departure{1.3, false}, Departure{0.3, true}));

TEST_F(DailyPuzzles, AWinIsPaidBeforeTheGameIsMinimisedAndKilled) {
  StartOnCalendar();
  // No wait follows the win, so the game is paused right at the start of the celebration, and the
  // prize must already be in what was saved.
  const int gold = Win(Easy) + 10;
  Game().Pause();
  Kill();
  Start();
  WaitForScreen("Lobby");
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_EQ(Player().GetDailyStar(), 1);
}

TEST_F(DailyPuzzles, TheCalendarReadsInTheInterfaceLanguageAndHoldsSixWeeks) {
  options.locale = "de_DE";
  // May has 31 days. In weeks that begin on Sunday, five empty cells come before Friday the 1st,
  // which makes 36 cells, one more than five weeks hold.
  options.now += 84 * 24h;  // 30 May; the month begins on a Friday
  StartOnCalendar();
  Shot("calendar_german");
  EXPECT_TRUE(HasLabel("Mai"));
  ExpectNoOverflow();
  TapDay(30);
  // The 31st is tomorrow and cannot be chosen, so the choice stays on the 30th.
  TapDay(31);
  EXPECT_EQ(Player().CurDailyPuzzlePlayingDay(), 30);
  Tap("OnClickDailyBtn");
  Wait(0.5);
  Shot("difficulty_german");
  ExpectNoOverflow();
}

}  // namespace
}  // namespace palvoro
