/*
 * Picks words to drag by reading the board itself. OtherRuns gathers the straight runs of tiles
 * that are not words of the stage, and the bonus table then sorts them: a run it lacks is a wrong
 * word, a run it holds is a bonus word. Both searches wait for the board first, and each shuffle
 * calls for a new search, as the runs depend on where the tiles lie.
 */
#include "support/stage_scenario.h"

#include "core/tables/bonus_tables.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr int kMostShuffles = 30;

// Whatever can be dragged in a line and is no word of the stage's own.
std::vector<std::string> OtherRuns(const probe::Board& board) {
  std::map<std::pair<int, int>, std::string> letters;
  for (const probe::Tile& tile : board.tiles) letters[{tile.row, tile.col}] = tile.letter;
  const size_t shortestWord = PuzzleLanguage() == E_PuzzleLanguage::Korean ? 2 : 3;
  std::vector<std::string> runs;
  for (const probe::Tile& first : board.tiles) {
    for (const auto& [up, right] : {std::pair(0, 1), {0, -1}, {1, 0}, {-1, 0}}) {
      std::string run;
      for (int row = first.row, col = first.col; letters.contains({row, col}); row += up, col += right) {
        run += letters[{row, col}];
        // Each prefix that is long enough counts too: C, A, T, S in a line gives CAT and CATS.
        if (ToLetters(run).size() >= shortestWord) runs.push_back(ToUpper(run));
      }
    }
  }
  // Both sides are in capitals, so an answer is dropped whatever its case in the table, along with
  // every copy of it.
  for (const Stage& row : Logic().CurrentStageWordList) std::erase(runs, ToUpper(row.Word));
  return runs;
}

}  // namespace

void StageScenario::StartOnStage(int stage, const std::function<void()>& prepare) {
  StartInLobby(stage, prepare);
  TapPlay();
}

void StageScenario::TapPlay() {
  Tap("OnClickLevel");
  WaitForBoard();
}

void StageScenario::WaitForStoryResult() {
  WaitUntil([&] { return HasButton("OnClickExit") || HasButton("OnClickCloseAd"); }, "the story's result");
  // With no exit button yet, the wait ended on the advertisement's close button.
  if (!HasButton("OnClickExit")) WatchAdvertisement();
}

void StageScenario::DragWrongWord() {
  for (const std::string& run : OtherRuns(WaitForBoard()))
    if (!KX_DT_Bonus::CheckBonusWordInTable(run)) return DragWord(run);
  throw std::runtime_error("The board has no wrong word.");
}

std::optional<std::string> StageScenario::FindBonusWord() {
  for (const std::string& run : OtherRuns(WaitForBoard()))
    if (KX_DT_Bonus::CheckBonusWordInTable(run) && !Player().IsHaveCorrectAnswer(Logic().CurStage(), run))
      return run;
  return std::nullopt;
}

std::string StageScenario::DragBonusWord() {
  for (int shuffles = 0; shuffles < kMostShuffles; ++shuffles) {
    if (const auto word = FindBonusWord()) {
      DragWord(*word);
      return *word;
    }
    // The gift has to come before the tap that spends it.
    Player().AddItemType(E_ItemType::Shuffle, 1, false, true);
    Tap("OnClick_Shuffle");
  }
  throw std::runtime_error("The board has no bonus word.");
}

void StageScenario::SetBalance(E_ItemType item, int amount) {
  Player().AddItemType(item, amount, true, true);
}

}  // namespace palvoro
