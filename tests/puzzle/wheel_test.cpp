/*
 * Opens the letter wheel on a chosen set of answers and drives its buttons through their drag
 * handlers, without a pointer. The effects are read from the shared logic, which holds the spelt
 * answer and the drawn lines, and from the wheel's own panel. Answers have to be set before the
 * wheel is loaded.
 */
#include "core/loading/load_manager.h"
#include "engine/anim/animator.h"
#include "engine/draw/drawable.h"
#include "puzzle/board_fixture.h"
#include "puzzle/wheel/btn_table.h"
#include "puzzle/wheel/word_button.h"

namespace palvoro {
namespace {

class LetterWheel : public BoardFixture {
 protected:
  std::vector<WordButton*> Open(const std::vector<std::string>& answers) {
    UseAnswers(answers);
    auto& wheel = *LoadScreen<QFBtnTable>(E_ScenePrefab::QF_3001_1_BtnTable);
    wheel.Init();
    return wheel.GetNode().GetAllInChildren<WordButton>();
  }
  static std::string Letters(const std::vector<WordButton*>& buttons) {
    std::string letters;
    for (const WordButton* button : buttons) letters += button->Word();
    return letters;
  }
};

TEST_F(LetterWheel, HoldsTheLettersOfEveryWordAndShufflesThem) {
  // The wheel has each letter as often as the word that needs it most: ANNA asks for two A and two
  // N, and "ant" adds a T, in upper case.
  const auto buttons = Open({"ANNA", "NAN", "ant"});
  EXPECT_THAT(Logic().WordAnswer(kStage), testing::ElementsAre("A", "A", "N", "N", "T"));
  const std::string before = Letters(buttons);
  Logic().RefreshBtnWord();
  Wait(0.5);
  EXPECT_NE(Letters(buttons), before);
  EXPECT_TRUE(std::ranges::is_permutation(Letters(buttons), std::string("AANNT")));
}

TEST_F(LetterWheel, SpellsAlongTheDragAndTakesALetterBack) {
  const auto buttons = Open({"CAT"});
  const std::string letters = Letters(buttons);
  // The second round shows that letting go clears the spelling and its lines.
  for (int drag = 0; drag < 2; ++drag) {
    buttons[0]->OnDragStart_WordBtn();
    // Button passed over, then letters and lines expected. Returning to the first button from the
    // third changes nothing; only the button just before the last takes a letter back.
    for (const auto& [over, length, lines] :
         {std::tuple(1, 2, 2), {2, 3, 2}, {0, 3, 2}, {1, 2, 2}, {0, 1, 1}}) {
      RunFrames();
      buttons[over]->OnDragOver_WordBtn();
      RunFrames();
      EXPECT_EQ(Logic().Answer(), letters.substr(0, length));
      EXPECT_EQ(std::ssize(Logic().wheel.drawedLineList), lines);
    }
    buttons[0]->OnDragEnd_WordBtn();
  }
}

TEST_F(LetterWheel, RisesOverEverythingWhileItsTutorialPlays) {
  Open({"CAR"});
  const QFBtnTable& wheel = *Logic().wheel.m_btnTable;
  // Read before the event, as the tutorial changes it and must restore exactly this value.
  const auto restingQueue = wheel.mainPanel->renderQueue;
  SendGameEvent(GameEventType::Tutorial_ButtonTableAnimation);
  EXPECT_TRUE(wheel.tutorialAnimation->IsPlaying(QFBtnTable::kTutorialState));
  EXPECT_GT(wheel.mainPanel->renderQueue, restingQueue);
  SendGameEvent(GameEventType::Tutorial_ButtonTableAnimationEnd);
  EXPECT_FALSE(wheel.tutorialAnimation->IsActiveAndEnabled());
  EXPECT_EQ(wheel.mainPanel->renderQueue, restingQueue);
}

}  // namespace
}  // namespace palvoro
