/*
 * Plays the prologue from its first picture to the first stage, and tests the weighted draw that
 * decides whether a player gets it. Most tests act as a player would, with named buttons and drags
 * over tiles, and read back the labels, the board and the logged first_play events. The hint and
 * falling-tile tests go deeper: they climb from a tile of the live board to its scene controller
 * and call the board directly, so SkipToTheBoard has to come first.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <climits>

#include "engine/base/random.h"
#include "engine/ui/inspect.h"
#include "lobby/prologue/play_tuto_scene.h"
#include "puzzle/logic/logic_manager.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

using testing::ElementsAre;

// The share is play over the sum of both: 3 to 1 gives 3/4. A negative weight counts as nothing,
// so -5 to 2 never plays and 2 to -5 does every time, and two zeros never play. The pair of
// INT_MAX has a sum that no int can hold, yet must still come out even.
TEST(PrologueVariant, FollowsTheWeightsHoweverWildTheyAre) {
  const struct {
    int play, skip;
    double share;
  } cases[] = {{3, 1, 0.75}, {0, 0, 0}, {1, 0, 1}, {-5, 2, 0}, {2, -5, 1}, {INT_MAX, INT_MAX, 0.5}};
  // At an even share the spread over 4000 draws is about 0.008, so the tolerance of 0.03 is nearly
  // four times that. The fixed seed repeats the same draws on each run.
  constexpr int kDraws = 4000;
  Random random(1);
  for (const auto& [play, skip, share] : cases) {
    double played = 0;
    for (int i = 0; i < kDraws; ++i)
      played += DrawPrologueVariant(play, skip, random) == E_AdsType::A_PlayTuto;
    EXPECT_NEAR(played / kDraws, share, 0.03) << play << " to " << skip;
  }
}

class Prologue : public TutorialScenario {
 protected:
  void SkipToTheBoard() {
    StartPrologue();
    Tap("OnClickSkip");
  }

  // Needs a board that has tiles already, as front() of an empty list is undefined.
  static KXPlayTutoScene& Controller() {
    return *PlayableBoard::Instance().Tiles().front()->GetNode().GetInParents<KXPlayTutoScene>();
  }

  // One option of each first_play event so far.
  std::vector<std::string> Logged(const std::string& option) {
    std::vector<std::string> values;
    // An event without the option adds nothing, so the list can be shorter than the number of
    // events.
    for (const probe::Event& event : Events())
      for (const auto& [name, value] : event.params)
        if (event.name == "first_play" && name == option) values.push_back(value);
    return values;
  }
};

TEST_F(Prologue, EachPictureWaitsForItsTapAndTheChapterCardStartsNoStage) {
  options.locale = "de_DE";
  StartPrologue();
  EXPECT_FALSE(HasButton("OnClickTutoSceneBtn"));
  for (int taps = 0; taps < 9; ++taps) {
    Tap("OnClickTutoSceneBtn");
    Wait(0.5);
    EXPECT_FALSE(HasButton("OnClickTutoSceneBtn"));
    ExpectNoOverflow();
  }
  // Nine taps leave nine values but only seven different ones, because 5 is logged three times.
  EXPECT_THAT(Logged("option3"), ElementsAre("1", "2", "3", "4", "5", "5", "5", "6", "7"));

  // Left alone for ten seconds, the chapter card stays and no game scene starts behind it; only
  // the tap moves on.
  Wait(10);
  EXPECT_TRUE(HasLabel("Kapitel 1"));
  EXPECT_FALSE(QFGameScene::Exists());
  Tap("OnClickTutoSceneBtn");
  EXPECT_THAT(WaitForBoard().unfound, ElementsAre("DEVOZ"));
  EXPECT_FALSE(HasButton("OnClickSkip"));
  EXPECT_TRUE(HasLabel("Reist du allein?"));
}

// The English pages are one story: each begins with a capital, and a line break stands between words, never
// beside a space that would push the next line off centre.
TEST_F(Prologue, EveryEnglishPageIsCapitalisedAndBreaksCleanly) {
  StartPrologue();
  for (int taps = 0; taps < 9; ++taps) {
    Tap("OnClickTutoSceneBtn");
    Wait(0.5);
    for (const LabelInfo& label : VisibleLabels()) {
      const std::string& text = label.text;
      ASSERT_FALSE(text.empty());
      // The cast matters: a page may open with a byte above 127, and islower is undefined for a
      // negative char. A page that opens with a quotation mark or a digit passes, as only a small
      // letter fails.
      EXPECT_FALSE(std::islower(static_cast<unsigned char>(text.front()))) << text;
      EXPECT_EQ(text.find(" \n"), std::string::npos) << text;
      EXPECT_EQ(text.find("\n "), std::string::npos) << text;
    }
  }
}

TEST_F(Prologue, SkippingLeadsToTheFourWordsAndThoseToTheFirstStage) {
  SkipToTheBoard();
  EXPECT_FALSE(HasLabel("Hello, I'm Devoz.")) << "English needs no subtitle";
  SpellPrologue();
  EXPECT_EQ(WaitForBoard().stage, 1);
  auto steps = Logged("option2");
  // Later events are cut off. Were there fewer than five, resize would pad with empty strings and
  // the comparison would fail instead of reading past the end.
  steps.resize(5);
  EXPECT_THAT(steps, ElementsAre("tuto_skip", "tuto_DEVOZ", "tuto_ZUZUVU", "tuto_LUMA", "tuto_VESK"));
}

TEST_F(Prologue, OnlyTheWholeWordInItsOwnDirectionCounts) {
  SkipToTheBoard();
  EXPECT_EQ(WaitForBoard().tiles.front().letter, "Z");
  // A selection event with numbers that fit no tile must not disturb the board; the drags below
  // still have to behave as usual.
  SendGameEvent(GameEventType::SetSelectableSlot, 40, -3);
  // The first two stop short of the whole word, and ZOVED covers all the right tiles but starts
  // from the wrong end.
  for (const char* wrong : {"DE", "DEV", "ZOVED"}) {
    DragWord(wrong);
    Wait(3);
    EXPECT_THAT(WaitForBoard().unfound, ElementsAre("DEVOZ")) << wrong;
  }

  // Letting go beside the board keeps what was selected.
  const auto tiles = WaitForBoard().tiles;
  // The tiles are listed Z, O, V, E, D, so spelling DEVOZ means dragging from the last to the
  // first.
  Game().Down(tiles.back().point);
  Game().Move(tiles.front().point);
  Game().Move(tiles[2].point + Vec2(160, 0));
  Game().Up();
  WaitForLabel("DEVOZ");
  EXPECT_THAT(WaitForBoard().unfound, ElementsAre("ZUZUVU"));
}

TEST_F(Prologue, ItsBoardCanLightAndClearHints) {
  SkipToTheBoard();
  const auto tiles = WaitForBoard().tiles;
  TutorialGridHandler& board = *Controller().tutoGridHandler;
  const auto lit = [&] {
    return std::ranges::count_if(board.Tiles(), [](auto& tile) { return tile->isHintOpen; });
  };
  for (GameSlotPref* tile : board.Tiles()) tile->isHintShow = true;
  Game().Down(tiles[0].point);
  Game().Move(tiles[2].point);
  // Has to come while the drag is still held: three tiles are selected at this moment, and three
  // are lit afterwards.
  board.StartBonusHintShow();
  Game().Up();
  Wait(0.5);
  EXPECT_EQ(lit(), 3);
  board.CheckOffAllHint();
  EXPECT_EQ(lit(), 0);
}

TEST_F(Prologue, ItsBoardHintsAtAWordItIsToldOfFromTheFirstLetter) {
  SkipToTheBoard();
  WaitForBoard();
  TutorialGridHandler& board = *Controller().tutoGridHandler;
  const auto lit = [&] {
    std::string letters;
    for (const GameSlotPref* tile : board.Tiles())
      if (tile->isHintOpen) letters += tile->Word();
    return letters;
  };
  // No word has been made selectable yet, so there is nothing to hint at and the call must light
  // no tile.
  board.ShowTileHint();
  EXPECT_EQ(lit(), "");

  const auto& slots = Logic().answerSlotListForLogic["DEVOZ"] = Controller().answerSlotPrefArr;
  board.CreateSelectableWord("DEVOZ", 0, 0, true, true);
  board.UpdateTileHints(false);
  board.ShowTileHint();
  board.ShowWordHint();
  Wait(1);
  // One call of each hint gives one letter: the tile D on the board and the first answer slot,
  // while the second slot stays closed.
  EXPECT_EQ(lit(), "D");
  EXPECT_TRUE(slots[0]->isShowed);
  EXPECT_FALSE(slots[1]->isShowed);
}

TEST_F(Prologue, TilesLeftOnItsBoardFallAndCloseUp) {
  SkipToTheBoard();
  WaitForBoard();
  TutorialGridHandler& board = *Controller().tutoGridHandler;
  const auto letterAt = [&](int row, int col) {
    const GameSlotPref* tile = FindSlotByRowCol(board.Tiles(), row, col);
    return tile ? tile->Word() : "";
  };
  // Column 0 reads Z, O, V, E, D from row 0 up. Taking two tiles from row 1 removes O and V, and E
  // and D fall onto Z.
  board.RepositionSlots({{0, 1}, 2, true});
  EXPECT_EQ(letterAt(0, 0) + letterAt(1, 0) + letterAt(2, 0) + letterAt(3, 0), "ZED");

  // Two steps lead from DEVOZ past ZUZUVU to LUMA, which lies along row 0. Taking the U in column
  // 1 makes L move over from column 0 to close the gap, which leaves column 0 empty.
  SendGameEvent(GameEventType::Tutorial_GotoNextPlayScene);
  SendGameEvent(GameEventType::Tutorial_GotoNextPlayScene);
  Wait(1.5);
  board.RepositionSlots({{1, 0}, 1, false});
  EXPECT_EQ(letterAt(0, 0), "");
  EXPECT_EQ(letterAt(0, 1) + letterAt(0, 2) + letterAt(0, 3), "LMA");
}

TEST_F(Prologue, APlayerWhoIsSparedItStartsOnTheFirstStage) {
  // A negative weight for playing rules the prologue out, whatever becomes of the other value,
  // which is not a number.
  UseSettings(R"({"remoteSettings": {"A_PlayTuto": "-1", "B_NonPlayTuto": "x"}})");
  Start();
  Tap("OnClickAgreeAll");
  WaitForScreen("MainGame");
  EXPECT_THAT(Logged("option1"), testing::Contains("B_NonPlayTuto"));
}

TEST_F(Prologue, AKillAtAnyMomentLeavesAPlayableGame) {
  const std::function<void()> moments[] = {[] {}, [this] { Tap("OnClickTutoSceneBtn"); },
                                           [this] { Tap("OnClickSkip"); },
                                           [this] {
                                             Tap("OnClickSkip");
                                             DragAnAnswer();
                                           }};
  for (const auto& moment : moments) {
    // A fresh folder for each moment, or the progress saved in the round before would decide where
    // this one starts.
    options.dataDir = NewTempFolder();
    StartPrologue();
    moment();
    Wait(0.5);
    Kill();

    Start();
    WaitUntil([] { return probe::SceneName() == "MainScene"; }, "the main scene");
    Wait(2);
    ClosePopups();
    // The restart may come up with no board ready, and then the stage has to be started by hand.
    if (!probe::CurrentBoard().ready) TapPlay();
    // Counted before the drag, since the word counts once exactly one fewer is left to find.
    const size_t answers = WaitForBoard().unfound.size();
    DragAnAnswer();
    WaitUntil([&] { return probe::CurrentBoard().unfound.size() == answers - 1; }, "the word to count");
    Kill();
  }
}

TEST_F(Prologue, ItsDictionaryKnowsTheTravellersWords) {
  SkipToTheBoard();
  Controller().OnClickDict();
  WaitForLabel("Devoz and Zuzuvu made it up");
}

}  // namespace
}  // namespace palvoro
