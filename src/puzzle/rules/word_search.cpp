/*
 * Walks the tiles once and asks at each whether a wanted word starts there, rightwards or upwards.
 * Words that read the other way are sought by their reversed spelling, so a single direction of
 * matching serves both. Each way of reading has its own list, and a word leaves that list once it
 * is found.
 */
#include "puzzle/rules/word_search.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace palvoro {
namespace {

struct Sought {
  std::string word;
  std::u32string letters;  // as they would stand from the left or from the bottom
  bool isReversed;
};

bool Stands(const LetterGrid& grid, const std::u32string& letters, BoardPosition first, bool vertical) {
  const Run run{first, static_cast<int>(letters.size()), vertical};
  for (int i = 0; i < run.length; ++i) {
    // A cell without a tile ends the match. Letters are compared exactly, so the words must come
    // in the case of the tiles.
    const auto tile = grid.TileAt(run[i]);
    if (!tile || grid.Tiles()[*tile].alphabet != letters[i]) return false;
  }
  return true;
}

// Takes the first word that starts on the tile off the list.
std::optional<SelectableWord> TakeWordAt(const LetterGrid& grid, const BoardChar& tile,
                                         std::vector<Sought>& remaining) {
  for (auto sought = remaining.begin(); sought != remaining.end(); ++sought) {
    // Besides saving the walk, this keeps out an empty word, which Stands would accept anywhere.
    if (!sought->letters.starts_with(tile.alphabet)) continue;
    for (const bool vertical : {false, true}) {
      if (!Stands(grid, sought->letters, tile, vertical)) continue;
      // The result is built before the erase, which destroys the entry it is copied from.
      SelectableWord found{sought->word, tile.yPos, tile.xPos, vertical, sought->isReversed};
      remaining.erase(sought);
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace

Run SelectableWord::Cells() const { return {{startCol, startRow}, LetterCount(word), isVertical}; }

std::string SelectableWord::ToString() const {
  return fmt::format("{} row:{} col{} isVert:{} isRev:{}", word, startRow, startCol, isVertical, isReversed);
}

std::vector<SelectableWord> FindSelectableWords(const LetterGrid& grid,
                                                const std::vector<std::string>& words) {
  std::vector<Sought> forwards;
  std::vector<Sought> backwards;
  for (const std::string& word : words) {
    const std::u32string letters = ToLetters(word);
    forwards.push_back({word, letters, false});
    // "CAT" is sought here as "TAC", starting from its T. A palindrome is in both lists unchanged,
    // so one tile can yield it twice, differing only in isReversed.
    backwards.push_back({word, {letters.rbegin(), letters.rend()}, true});
  }

  std::vector<SelectableWord> found;
  for (const BoardChar& tile : grid.Tiles()) {
    if (!LetterGrid::IsOnBoard(tile)) continue;
    for (auto* remaining : {&forwards, &backwards})
      if (auto word = TakeWordAt(grid, tile, *remaining)) found.push_back(std::move(*word));
  }
  return found;
}

}  // namespace palvoro
