// Draws the words of a daily puzzle: a layout says how long they are, the daily word list supplies them, and
// a share is exchanged for words from stages that the player has already cleared.
#pragma once

#include <functional>
#include <vector>

#include "core/tables/daily_puzzle_tables.h"
#include "engine/base/random.h"
#include "puzzle/stage/stage.h"

namespace palvoro {

struct DailyWordSources {
  std::vector<int> lengths;
  std::function<CustomList<DailyWordRow>(int length)> wordsOfLength;
  int ownWordPercent = 0;
  std::function<std::vector<Stage>()> anyClearedStage;
};

// No word comes twice; a length whose words are used up is left out.
std::vector<Stage> DrawDailyWords(const DailyWordSources& sources, Random& random);

}  // namespace palvoro
