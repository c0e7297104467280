// A player made of taps and drags clears the stages and the story, one after the other, through the real
// screens. PALVORO_SOAK_STAGES and PALVORO_SOAK_STORY_STAGES say how far, PALVORO_SOAK_SEED on which boards.
#include <fmt/core.h>

#include "core/tables/caption_table.h"
#include "core/tables/stage_tables.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "soak/soak.h"

namespace palvoro {
namespace {

// The locale is what the game is started with, the language what it should make of it.
struct Traveller {
  E_PuzzleLanguage language;
  const char* locale;
};

// GoogleTest finds this by argument lookup and names the parameter by its locale in its messages.
void PrintTo(const Traveller& traveller, std::ostream* out) { *out << traveller.locale; }

class Playthrough : public Soak, public testing::WithParamInterface<Traveller> {
 protected:
  // The options must be set before a test's body calls Start, which is why this is done on
  // construction.
  Playthrough() {
    options.seed = Knob("SEED", 1);
    options.locale = GetParam().locale;
    fmt::print("Seed {}\n", options.seed);
    std::fflush(stdout);
  }

  // The scene is asked for as well, since a board can also be ready outside MainScene, and that
  // one is not the stage.
  static bool IsPlaying() { return probe::SceneName() == "MainScene" && probe::CurrentBoard().ready; }

  // Ends on the stage's result, with everything paid.
  void PlayStage(int stage) {
    const std::string name = fmt::format("stage {}", stage);
    // Words are dragged on the way only in other scenes. In MainScene the board stays untouched
    // until its stage number has been checked below.
    Proceed(IsPlaying, name, {"OnClickLevel", "OnClickNextStage"}, [this] {
      if (probe::SceneName() != "MainScene") DragAnAnswerIfAny();
    });
    // Tapping forward could have opened a different stage or a story board, whose result would
    // look much the same.
    Require(probe::CurrentBoard().stage == stage && !Logic().StoryMode, name);
    Proceed([this] { return HasButton("OnClickNextStage"); }, "the result of " + name, {"OnClickTwoBtn"},
            [this] { DragAnAnswerIfAny(); });
    Require(Player().IsClearStage(stage) && Player().GetStageStar(stage) > 0, name + " to be on record");
    RequireSoundBalances();
  }

  // From the lobby or the result before. Plays beyond the day's are earned by advertisements.
  void PlayStoryStage(const StageRow& row) {
    const std::string name = fmt::format("story stage {}-{}", row.gidx, row.sub_order_idx);
    Proceed(IsPlaying, name,
            {"OnClickNextStory", "OnClickEnterStory", "OnClickAD", "OnClickExit", "OnClickStory"});
    // Compares addresses, so the row must be the table's own: a copy with equal contents would
    // fail.
    Require(Logic().StoryMode && Logic().CurrentStageInfoData == &row, name);
    Proceed([this] { return HasButton("OnClickExit"); }, "the result of " + name, {},
            [this] { DragAnAnswerIfAny(); });
    WaitForLabel(Caption(row.result_hint));
    RequireSoundBalances();
  }

  // Must begin on the result of the last stage. Going on from there has to open that same stage
  // again, and the restart shows that replaying it did not move the stored record beyond the
  // table's end.
  void PlayPastTheLastStage() {
    const int last = DT_KX_StageList::GetStageTableLastStageID();
    Require(HasLabel(Caption("caption083")), "word that the stages have run out");
    Tap("OnClickNextStage");
    PlayStage(last);
    ReturnToLobby();
    Restart();
    ReturnToLobby();
    Require(Player().LastStage() == last, "the last stage to stay the furthest");
  }

  // Holds only when no story stage is left to play: the story button must then answer with a
  // caption instead of a board.
  void AskForMoreStory() {
    ReturnToLobby();
    Tap("OnClickStory");
    WaitForLabel(Caption("caption323"));
    ClosePopups();
  }
};

TEST_P(Playthrough, FromAnEmptyFolder) {
  Start();
  const int stages = Knob("STAGES", 3);
  for (int stage = 1; stage <= stages; ++stage) PlayStage(stage);
  // The test never chose a language, so this shows that the locale alone led to it.
  ASSERT_EQ(PuzzleLanguage(), GetParam().language);
  if (stages == DT_KX_StageList::GetStageTableLastStageID()) PlayPastTheLastStage();
  ReturnToLobby();

  const StageRow* row = DT_KX_Storymode::GetStageTableStageInfoData(1, 1);
  int storyStages = 0;
  for (; row && storyStages < Knob("STORY_STAGES", 1); ++storyStages) {
    PlayStoryStage(*row);
    // A row without a successor yields null, which ends the loop even if more stages were asked
    // for.
    row = DT_KX_Storymode::GetStageTableStageInfoData(row->next_idx);
  }
  if (!row) AskForMoreStory();

  // Read before the restart, to be compared with what the save brings back.
  const int gold = Player().GetGold(), points = Player().TotalBrilliancePoint();
  Restart();
  WaitForScreen("Lobby");
  EXPECT_EQ(Player().GetGold(), gold);
  EXPECT_EQ(Player().TotalBrilliancePoint(), points);
  EXPECT_TRUE(Player().IsClearStage(stages));
  fmt::print("Cleared {} stages and {} story stages, ending with {} gold and {} stars at level {}\n", stages,
             storyStages, gold, Player().GetDailyStar(), Player().BPLevel());
}

TEST_P(Playthrough, GoesOnPastTheEnd) {
  // Must agree with the last stage in the table, which PlayPastTheLastStage looks up for itself.
  constexpr int kLastStage = 300;
  const auto readAllButTheLastLine = [] {
    const StageRow* last = DT_KX_Storymode::GetStageTableStageInfoData(DT_KX_Storymode::GetLastStageIdx());
    for (int chapter = 1; chapter <= last->gidx; ++chapter) {
      Player().GetCurStoryStage(chapter);
      // Were the last row the eighth of chapter 5, chapters 1 to 4 would get -1 and chapter 5
      // would get 8, leaving that one row to be played below.
      Player().SetCurStoryStage(chapter, chapter < last->gidx ? -1 : last->sub_order_idx, true);
    }
  };
  StartInLobby(kLastStage, readAllButTheLastLine, GetParam().language);
  PlayStage(kLastStage);
  PlayPastTheLastStage();
  PlayStoryStage(*DT_KX_Storymode::GetStageTableStageInfoData(DT_KX_Storymode::GetLastStageIdx()));
  AskForMoreStory();
}

// The language names each test, and GoogleTest wants such names unique, so a second traveller with
// the same language would need another naming.
INSTANTIATE_TEST_SUITE_P(Soak, Playthrough,
                         testing::Values(Traveller{E_PuzzleLanguage::English, "en_US"},
                                         Traveller{E_PuzzleLanguage::French, "fr_FR"},
                                         Traveller{E_PuzzleLanguage::Korean, "ko_KR"}),
                         [](const auto& test) { return EnumName(test.param.language); });

}  // namespace
}  // namespace palvoro
