/*
 * Plays tutorial steps the way a player meets them: a step comes up, a finger points at a place on
 * the screen, and a tap, Back or a game event ends the step or is ignored. The manager holds the
 * current step. Tests either let the game raise one from the table, with chosen steps marked
 * unseen, or hand over a made-up row through the fixture. Places are compared in screen pixels, so
 * the finger can be checked against the real button and the labels near it. Content locks, stage
 * orders and the book of hints are covered along the way.
 */
#include "lobby/tutorial/tutorial.h"

#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/draw/draw_order.h"
#include "engine/runtime.h"
#include "engine/ui/inspect.h"
#include "engine/ui/sprite.h"
#include "lobby/tutorial/content_lock.h"
#include "lobby/tutorial/tutorial_guide.h"
#include "player/user_data_manager.h"
#include "puzzle/answers/answer_slot_grid.h"
#include "puzzle/logic/logic_manager.h"
#include "support/table_override.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

class Tutorials : public TutorialScenario {
 protected:
  static TutorialManager& Manager() { return TutorialManager::Instance(); }

  // Shows a step that the table need not have.
  void Show(const char* condition) {
    madeUp.idx = 900;
    madeUp.gidx = static_cast<int>(E_TutoGidxEnum::MainGame);
    madeUp.start_cond = condition;
    // The manager is given the row's address without a lookup, so a condition can be shown whether
    // or not the table has it.
    Manager().currentTutorialData = &madeUp;
    Manager().StartTutorial();
  }

  // Ends the step by a tap, and expects the real button to have been under the finger.
  void ExpectPointsAt(std::string_view action) {
    // The finger's place is read before the tap, because the tap ends the step and takes the
    // finger away.
    const Vec2 finger = PointedAt().value();
    Shot("tutorial_" + CurrentTutorial());
    ExpectNoOverflow();
    // Three pixels of slack allow for rounding between world and screen places.
    EXPECT_LT((finger - ButtonPlace(action)).Length(), 3) << action;
    Game().Tap(finger);
    Wait(0.5);
  }

  // The hand keeps off the names of the lobby's buttons, that of the one it points at and those of its
  // neighbours.
  static void ExpectHandHidesNoWords() {
    for (const auto& [drawable, place] : DrawOrder::Drawables()) {
      const auto* hand = dynamic_cast<Sprite*>(drawable);
      // Other sprites may be drawn too, so the hand is told by its picture and by having the guide
      // among its parents.
      if (!hand || hand->PictureName() != "finger" || !hand->GetNode().GetInParents<TutorialGuide>())
        continue;
      const Rect world = place.transform(hand->Bounds());
      // World y grows upwards and pixel y downwards, so the top left pixel corner comes from the
      // smallest x and the largest y. Passing min and max straight through would turn the box
      // upside down, and it would intersect nothing.
      const Rect box{Screen::WorldToPixel({world.min.x, world.max.y}),
                     Screen::WorldToPixel({world.max.x, world.min.y})};
      for (const LabelInfo& label : VisibleLabels())
        EXPECT_TRUE(label.box.Intersection(box).Empty()) << "the finger covers \"" << label.text << '"';
    }
  }

  // Gives the pixel place of the first collider whose button has this action. Without such a
  // button the result is the zero point, which makes the distance check in ExpectPointsAt fail for
  // a finger elsewhere on the screen.
  static Vec2 ButtonPlace(std::string_view action) {
    for (const auto& [collider, place] : DrawOrder::Colliders())
      if (const auto* button = collider->GetNode().Get<Button>(); button && button->onClick.Name() == action)
        return Screen::WorldToPixel(place.transform.origin);
    return {};
  }

  // Lives in the fixture because the manager keeps pointing at it after Show has returned.
  // Changing it changes the step the manager sees.
  TutorialRow madeUp;
};

TEST_F(Tutorials, TheLobbyTourPointsAtEachButtonOnceAndTheRankingWaitsForItsOwn) {
  StartWithUnseen(
      3, {"camera_lobby", "quest_lobby", "photostory_lobby", "theme_lobby", "skin_lobby", "ranking_lobby"});
  // The five actions follow the order of the unseen steps above; the sixth step, the ranking, must
  // not come up by itself.
  for (const char* action :
       {"OnClickPhotoShotUIBtn", "OnClickArchieveMent", "OnClickShare", "OnClickTheme", "OnClickGallery"}) {
    ExpectHandHidesNoWords();
    ExpectPointsAt(action);
  }
  EXPECT_EQ(CurrentTutorial(), "");
  // A step that has been seen is refused a second time.
  EXPECT_FALSE(Manager().CheckTutorial("camera_lobby"));
  EXPECT_FALSE(Manager().CheckTutorial("ranking_lobby")) << "there is no star yet";

  // Choosing the step by name skips the check that has just refused it. Neither Back nor a tap
  // beside the target may end it; only the tap on the target does, and it opens the ranking.
  Manager().SetTutorialTableData("ranking_lobby");
  Manager().StartTutorial();
  Back();
  Game().Tap({20, 400});
  WaitForTutorial("ranking_lobby");
  Shot("tutorial_ranking");
  TapWhatIsPointedAt();
  WaitForPopup("Ranking");
  EXPECT_EQ(CurrentTutorial(), "");
}

TEST_F(Tutorials, TheDailyButtonIsPointedAtAsItUnlocks) {
  // The locale has to be set before the start. ExpectPointsAt also looks for overflowing text,
  // here with German captions.
  options.locale = "de_DE";
  StartWithUnseen(7, {"training_lobby"});
  ExpectPointsAt("OnClickDailyPuzzle");
  EXPECT_TRUE(HasButton("OnClickDailyPuzzle"));
}

TEST_F(Tutorials, AStageThatIsNoNumberIsNeverCleared) {
  StartInLobby(3);
  EXPECT_FALSE(HasButton("OnClickDailyPuzzle"));
  // With the last stage at 3, stage 2 is behind the player and 3 is not. Text that is not wholly a
  // number, a negative number and one too large for an int all count as not cleared.
  EXPECT_TRUE(IsStageOrderCleared("2"));
  for (const char* order : {"3", "", "two", "2x", "-1", "99999999999"})
    EXPECT_FALSE(IsStageOrderCleared(order)) << order;
}

TEST_F(Tutorials, TheAlbumsStepShowsNothingAndHoldsTheOthersBackUntilItIsFinished) {
  StartInLobby(3);
  // The rows run downwards from 902, yet 901 is picked: 900 has a condition nobody knows and is
  // passed over, and 902 has to wait although it comes first in the sheet.
  const TableSheets sheets{{"tutorial.tsv",
                            "idx|gidx|start_cond|start_cond_v1\n"
                            "902|2|camera_lobby|0\n901|2|storyshare_lobby|0\n900|2|unheard_of|0\n"}};
  ASSERT_EQ(LoadTableWith(ScriptableList::DT_KX_Tutorial, sheets), std::nullopt);
  EXPECT_TRUE(Manager().CheckTutorial("", "", static_cast<int>(E_TutoGidxEnum::Lobby)));
  Wait(1);
  // The step is recorded as seen while it is still the current one, so the record alone does not
  // let the next step in; FinishTutorial does.
  EXPECT_TRUE(Player().IsClearTutorial(901));
  EXPECT_FALSE(PointedAt());
  EXPECT_FALSE(Manager().CheckTutorial("camera_lobby"));
  Manager().FinishTutorial();
  EXPECT_TRUE(Manager().CheckTutorial("camera_lobby"));
}

TEST_F(Tutorials, ALockWithoutARowChangesNothingAndOneThatIsShutHidesItsObject) {
  StartInLobby(3);
  Node& object = ReachableButtons().front().node->AddChild("Locked");
  auto& lock = object.Add<QFContentLock>("no_such_lock");
  EXPECT_TRUE(object.ActiveInHierarchy());
  // The shut lock comes before the open one, so the second round also shows that a lock brings its
  // object back.
  for (const auto& [name, open] : {std::pair{"magnifier_btn", false}, {"light_btn", true}}) {
    lock.lockName = name;
    lock.CheckContents();
    EXPECT_EQ(object.ActiveInHierarchy(), open) << name;
  }
}

TEST_F(Tutorials, AHintsPageGivesOneOfItAndTheBookGivesNothing) {
  StartWithUnseen(3, {"hint_stage"});
  const int lights = Player().GetLightHint(), shuffles = Player().GetShuffleWorkHint();
  Tap("OnClickLevel");
  WaitForTutorial("hint_stage");
  EXPECT_TRUE(HasLabel(Caption("caption_tutorial019")));
  // As a lesson with a gift the page stands alone, with no way to leaf on.
  EXPECT_FALSE(HasButton("OnClickNextTuto"));
  Shot("lesson_gift");
  Back();
  WaitForBoard();
  Wait(1);
  // Leaving the page with Back still hands over the one light hint.
  EXPECT_EQ(Player().GetLightHint(), lights + 1);
  EXPECT_EQ(CurrentTutorial(), "");

  LoadPopup(E_PopupPrefab::QF_4022_0_Popup_ItemTuto);
  // Going back from the first page leads to the last, 032, and going on from there leads to 017,
  // so the loop covers the wrap in both directions. Page 019, the one that gave the hint above, is
  // among them and must give nothing this time.
  Tap("OnClickPrevTuto");
  for (const std::string page : {"032", "017", "019", "020", "031"}) {
    // A page needs time to turn before its caption can be read.
    Wait(1.4);
    EXPECT_TRUE(HasLabel(Caption("caption_tutorial" + page))) << page;
    Shot("lesson_" + page);
    Tap("OnClickNextTuto");
  }
  ClosePopups();
  EXPECT_EQ(Player().GetLightHint(), lights + 1);
  EXPECT_EQ(Player().GetShuffleWorkHint(), shuffles);
}

TEST_F(Tutorials, ThePlayScreensStepsPointAtTheirButtons) {
  options.locale = "th_TH";
  StartOnStage(8);
  const std::pair<const char*, const char*> steps[] = {{"shuffle_stage", "OnClick_Shuffle"},
                                                       {"hint_stage", "OnClick_AnswerHint"},
                                                       {"spyglass_stage", "OnClick_TileHint"},
                                                       {"bonusword_stage", "OnClickBonusWordsBtn"},
                                                       {"shop_stage", "OnClickShop"}};
  Show("bonusword_stage");  // the hints' steps reach the overlay only when it is asked directly
  Wait(1);
  // The overlay lies on top, so the last reachable button belongs to it and leads to it through
  // its parents.
  auto& overlay = *ReachableButtons().back().node->GetInParents<QFTutorial>();
  for (const auto& [condition, action] : steps) {
    madeUp.start_cond = condition;
    Manager().currentTutorialData = &madeUp;
    // The previous round's tap has ended its step, so the overlay is switched on again before
    // SetUp takes in the new row.
    overlay.SetActive(true);
    overlay.SetUp();
    Wait(0.5);
    ExpectPointsAt(action);
    EXPECT_TRUE(probe::CurrentBoard().ready) << condition;
  }
}

TEST_F(Tutorials, TheStoryStepEndsWithItsPopupAndTheHiddenOverlayIsDeaf) {
  StartOnStage(8);
  Show("story_stage");
  // Back does not end the story step, unlike the shop step further down; it takes the tap, which
  // opens the popup.
  Back();
  WaitForTutorial("story_stage");
  Shot("tutorial_story");
  TapWhatIsPointedAt();
  WaitForPopup("DescHint");
  ClosePopups();
  EXPECT_EQ(CurrentTutorial(), "");

  // With no step showing, found words and the automatic run must pass without effect, and the next
  // step must still open and close as usual.
  SendGameEvent(GameEventType::CheckAnswer_Success, "car");
  SendGameEvent(GameEventType::AutoRun);
  SendGameEvent(GameEventType::CheckAnswer_Success, "car");
  Show("shop_stage");
  Back();
  EXPECT_EQ(CurrentTutorial(), "");

  Show("shop_stage");
  // A found word ends the shop step just as Back did.
  SendGameEvent(GameEventType::CheckAnswer_Success, "car");
  EXPECT_EQ(CurrentTutorial(), "");
}

TEST_F(Tutorials, AFoundWordWithoutADefinitionEndsItsStepAndLeavesNoCopy) {
  StartWithUnseen(5, {"word_dic_stage"});
  TapPlay();
  DragAnAnswer();
  WaitForTutorial("word_dic_stage");
  Shot("tutorial_word");
  // The finger points at a copy of the found word. The handle turns false once that node is
  // destroyed, so it can be asked at the end without touching a dead object.
  const Handle<Node> copy = ColliderAt(Screen::PixelToWorld(PointedAt().value()))->GetNode();
  // The words are changed in place before the tap, so the tap finds no definition to show. The
  // step must end all the same.
  for (Stage& word : Logic().CurrentStageWordList) word.DictionaryWord.clear();
  TapWhatIsPointedAt();
  WaitForBoard();
  Wait(0.1);
  EXPECT_EQ(CurrentTutorial(), "");
  EXPECT_FALSE(copy);
}

TEST_F(Tutorials, TheCopiedWordStaysPutWhenItsRowIsGone) {
  StartWithUnseen(5, {"word_dic_stage"});
  TapPlay();
  DragAnAnswer();
  WaitForTutorial("word_dic_stage");
  // The row the word was copied from goes away while the step is showing. The overlay has to run
  // on for half a second without it and keep the copy's button.
  Logic().lastAnswerGrid->GetNode().Destroy();
  Wait(0.5);
  EXPECT_TRUE(HasButton("OnClickMeetBtn"));
}

}  // namespace
}  // namespace palvoro
