// The formable words and hints of the prologue's board.
#include <algorithm>

#include "lobby/prologue/tutorial_grid_handler.h"
#include "platform/log.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr float kBonusHintStep = 0.1f;
constexpr float kDropSeconds = 0.3f;

}  // namespace

void TutorialGridHandler::RemoveWordHelper(const std::string& word, char32_t letter,
                                           WordsByLetter& remainingWords) {
  // Indexing creates an empty entry for an unknown letter, and the check below removes it again,
  // so no letter is left without words. Duplicates of the word go together.
  std::erase(remainingWords[letter], word);
  if (remainingWords[letter].empty()) remainingWords.erase(letter);
}

// The word lands in the list shared through Logic(). Its hint tiles appear in tileHintList at the
// next UpdateTileHints.
void TutorialGridHandler::CreateSelectableWord(std::string word, int startRow, int startCol, bool isVertical,
                                               bool isReversed) {
  Logic().selectableWords.push_back({std::move(word), startRow, startCol, isVertical, isReversed});
}

// The list is emptied first, so the refresh that follows leaves tileHintList empty too until words
// are added from outside.
void TutorialGridHandler::UpdateSelectableWords() {
  Logic().selectableWords.clear();
  UpdateTileHints(false);
}

void TutorialGridHandler::UpdateTileHints(bool animate) {
  tileHintList.clear();
  for (const SelectableWord& word : Logic().selectableWords) {
    TileList& tiles = tileHintList[word.word];
    for (const int index : grid.TilesOn(word.Cells())) {
      listSlotpref[index]->isHintShow = true;
      listSlotpref[index]->ShowHint(animate);
      tiles.push_back(listSlotpref[index]);
    }
    // The cells are listed in board order, so the tiles of a reversed word are turned round to
    // begin with its first letter.
    if (word.isReversed) std::ranges::reverse(tiles);
  }
}

// Opens a single hint per call: the first tile that accepts ends the search. The map is sorted, so
// words are tried in alphabetical order.
void TutorialGridHandler::ShowTileHint() const {
  for (const auto& [word, tiles] : tileHintList) {
    for (GameSlotPref* tile : tiles) {
      if (!tile) LogDebug("ISNUll");
      if (tile && tile->EnableHintOpen(0)) return;
    }
  }
  LogDebug("Dont Have any Hint(TILE HINT)");
}

// Reveals one slot per call, the first that is not yet shown. Hinted words that have no answer
// slots are passed over.
void TutorialGridHandler::ShowWordHint() const {
  const auto& slotsByWord = Logic().answerSlotListForLogic;
  for (const auto& [word, tiles] : tileHintList) {
    const auto slots = slotsByWord.find(word);
    if (slots == slotsByWord.end()) continue;
    for (KXAnswerSlotPref* slot : slots->second)
      if (slot && !slot->isShowed) return slot->ShotHint();
  }
  LogDebug("Dont Have any Hint(ANSWER HINT)");
}

bool TutorialGridHandler::IsSameBoard() const { return Logic().isSameBoard(listSlotpref); }

void TutorialGridHandler::CheckOffAllHint() const {
  for (GameSlotPref* tile : listSlotpref) {
    tile->SlotSelectState = E_SlotSelect::none;
    tile->isHintShow = tile->isHintOpen = false;
    tile->UpdateUIBySelect();
  }
}

void TutorialGridHandler::StartBonusHintShow() {
  float delay = 0;
  // The delay grows only when a tile really opens. If the second of three tiles refuses, the first
  // opens at 0 and the third at 0.1 seconds, with no pause for the one between.
  for (GameSlotPref* tile : drag.Selection())
    if (tile->EnableHintOpen(delay)) delay += kBonusHintStep;
  drag.Clear();
  waitDragEnd = false;
}

Routine TutorialGridHandler::WaitForBlockDrop() {
  co_await Seconds(kDropSeconds);
  drag.Clear();
  // With the game cleared or no answers left the words are not refreshed, but the board is
  // released below in either case.
  if (!Logic().GameClear() && !Logic().UnfoundAnswers().empty()) UpdateSelectableWords();
  waitDragEnd = false;
}

}  // namespace palvoro
