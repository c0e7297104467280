// A newcomer plays from an empty data folder, doing only what the screen asks.
#include <set>

#include "lobby/tutorial/tutorial_manager.h"
#include "player/user_data_manager.h"
#include "support/tutorial_scenario.h"

namespace palvoro {
namespace {

constexpr int kFirstHourStages = 25;
// Nine prologue pictures and the chapter card that follows take one tap each: 9 + 1 = 10.
constexpr int kPictureTaps = 10;
constexpr int kBonusWordStage = 6;
constexpr double kMomentSeconds = 0.5;
// 120 moments of 0.5 s make 60 s of waiting, besides the time the taps take, before the newcomer
// counts as stuck.
constexpr int kMostMoments = 120;

struct Newcomer {
  const char* locale;
  E_PuzzleLanguage language;
};

class FirstHour : public TutorialScenario, public testing::WithParamInterface<Newcomer> {
 protected:
  // Deals with tutorials, popups and advertisements until `isThere` holds with none of them in the way.
  void CarryOnUntil(const std::function<bool()>& isThere) {
    for (int moment = 0; moment < kMostMoments; ++moment) {
      const std::string tutorial = CurrentTutorial();
      if (!tutorial.empty()) met.insert(tutorial);
      // The goal is asked about last, once no tutorial or popup is up, so a board or button seen
      // behind one of them does not end the walk early.
      if (tutorial.empty() && probe::Popups().empty() && isThere()) return;
      Wait(kMomentSeconds);
      Respond();
    }
    // An exception ends the whole test from inside the helper, where a fatal assertion would
    // return from this function alone and let the caller play on.
    throw std::runtime_error("The newcomer is stuck.\n" + DescribeScreen());
  }

  void Respond() {
    // Asked again since CarryOnUntil looked, because half a second has passed and a tutorial may
    // have come up meanwhile.
    if (const std::string tutorial = CurrentTutorial(); !tutorial.empty()) {
      met.insert(tutorial);
      ExpectNoOverflow();
      Shot(fmt::format("first_hour_{}_{}{}", GetParam().locale, tutorial, PointedAt() ? "" : "_popup"));
    }
    // What a lesson points at goes before the closing buttons below. A call makes one tap at most,
    // and the next round looks at the screen afresh.
    if (PointedAt()) return TapWhatIsPointedAt();
    for (const char* action : {"OnClickCloseAd", "OnClickNextStage", "OnClickButton_Close", "OnClickClose"})
      if (HasButton(action)) return Tap(action);
    if (probe::Popups().empty()) return;
    // A lesson must be left by what it shows, never only by the back key.
    EXPECT_EQ(CurrentTutorial(), "") << "nothing to tap\n" << DescribeScreen();
    Back();
  }

  void AwaitBoard(int stage) {
    CarryOnUntil([&] {
      // A finished board can still carry its stage number, so words left to find are asked for
      // too.
      const probe::Board board = probe::CurrentBoard();
      return board.ready && board.stage == stage && !board.unfound.empty();
    });
  }

  void PlayStage(int stage) {
    AwaitBoard(stage);
    // From stage 6 on, a bonus word is tried before the answers until its tutorial has been met.
    // The wait is made only if a word was dragged.
    if (stage >= kBonusWordStage && !met.contains("bonusword_stage") && TryBonusWord()) Wait(kFlightSeconds);
    // The count is taken once, before the first answer: with four words left there are four drags,
    // and AwaitBoard clears away whatever a word brings up before the next.
    for (size_t left = probe::CurrentBoard().unfound.size(); left > 0; --left) {
      AwaitBoard(stage);
      DragAnAnswer();
      Wait(kFlightSeconds);
    }
  }

  bool TryBonusWord() {
    const std::optional<std::string> word = FindBonusWord();
    if (word) DragWord(*word);
    return word.has_value();
  }

  // From the board. Tells whether a tutorial met the player there.
  bool VisitLobby() {
    // A set grows by new names alone, so a tutorial met earlier does not count as a meeting here.
    const size_t before = met.size();
    Back();
    Tap("OnClickOneBtn");
    CarryOnUntil([&] { return HasButton("OnClickLevel"); });
    return met.size() > before;
  }

  // Names of the tutorials seen so far, gathered by CarryOnUntil and Respond. They decide when
  // bonus words and lobby visits stop, and the test's last check reads them.
  std::set<std::string> met;
};

TEST_P(FirstHour, MeetsEveryTutorialAndIsNeverStuck) {
  options.locale = GetParam().locale;
  StartPrologue();
  for (int taps = 0; taps < kPictureTaps; ++taps) Tap("OnClickTutoSceneBtn");
  SpellPrologue();
  ASSERT_EQ(PuzzleLanguage(), GetParam().language);

  for (int stage = 1; stage <= kFirstHourStages; ++stage) PlayStage(stage);
  AwaitBoard(kFirstHourStages + 1);
  // VisitLobby sets out from a board, so a visit that met something new is followed by a return to
  // stage 26. The visit that meets nothing ends the loop and leaves the player in the lobby, where
  // the next tap is due.
  while (VisitLobby()) {
    Tap("OnClickLevel");
    AwaitBoard(kFirstHourStages + 1);
  }

  Tap("OnClickGallery");
  // The lesson is awaited by name first, since the button asked for below could be there before
  // the lesson has come up.
  WaitForTutorial("skin_skill_lobby");
  CarryOnUntil([&] { return HasButton("OnClickPet"); });
  Tap("OnClickPet");
  WaitForTutorial("pet_skill_lobby");
  CarryOnUntil([&] { return HasButton("OnClickPet"); });

  // A row passes if its tutorial was seen on screen and is also recorded as cleared in the
  // player's data.
  for (const auto group : {E_TutoGidxEnum::MainGame, E_TutoGidxEnum::Lobby})
    for (const TutorialRow* row : DT_KX_Tutorial::GetTutorialTableData_ByGidx(static_cast<int>(group)))
      EXPECT_TRUE(met.contains(row->start_cond) && Player().IsClearTutorial(row->idx)) << row->start_cond;
}

INSTANTIATE_TEST_SUITE_P(InEachPuzzleLanguage, FirstHour,
                         testing::Values(Newcomer{"en_US", E_PuzzleLanguage::English},
                                         Newcomer{"ko_KR", E_PuzzleLanguage::Korean},
                                         Newcomer{"fr_FR", E_PuzzleLanguage::French}),
                         [](const auto& test) { return test.param.locale; });

}  // namespace
}  // namespace palvoro
