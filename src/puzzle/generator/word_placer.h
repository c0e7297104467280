// Lays words on a draft board, one after another. Every word but the first goes across an earlier one and
// pushes the letters in its way up or aside, so that the earlier word reads again only once it is removed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "puzzle/generator/draft_board.h"

namespace palvoro {

// Where the letters of a laid word are now.
struct PlacedWord {
  int number = 0;
  bool vertical = false;  // as it was laid
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int cutCount = 0;  // 0 while all its letters were pushed equally often; otherwise the most pushes of any

  bool IsWhole() const { return cutCount == 0; }
};

class WordPlacer {
 public:
  WordPlacer(DraftBoard& board, Random& random) : board(board), random(random) {}

  // Chooses the cells for the next word and pushes them free. Without a result nothing has moved.
  std::optional<Run> MakeRoom(int length, bool allowVertical);
  // A word reads left to right or downwards, unless it is reversed.
  void Lay(Run run, std::u32string word, bool reversed);

  // The least cut first; that is the order in which a new word tries to cross them.
  const std::vector<PlacedWord>& Placed() const { return placed; }
  // The columns that a sideways push has opened.
  const std::vector<int>& OpenedColumns() const { return openedColumns; }

 private:
  enum class Push { Done, Refused, WouldFitWithoutHeadroom };

  void AddCandidates(std::vector<Run>& candidates, int length, bool vertical, const PlacedWord& past) const;
  std::optional<Run> Choose(std::vector<Run>& candidates, const PlacedWord& past);
  template <class TryPush>
  std::optional<Run> FirstAccepted(std::span<Run> candidates, TryPush tryPush);
  Push PushUp(Run run, const PlacedWord& past, int headroom);
  bool PushAside(Run run, const PlacedWord& past);
  int ChooseSide(int col, const PlacedWord& past);
  void Measure(PlacedWord& word) const;

  DraftBoard& board;
  Random& random;
  std::vector<PlacedWord> placed;
  std::vector<int> openedColumns;
  bool preferVertical = false;  // a vertical run and an upward push are tried first
};

}  // namespace palvoro
