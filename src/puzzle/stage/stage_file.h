// A stage's words come from a small comma-separated file of its own, with the columns Stage, Bonus, oder_idx,
// Word and Dictionary. Each puzzle language has one set of these files for the journey and one for the story.
#pragma once

#include <string_view>
#include <vector>

#include "player/player_enums.h"
#include "puzzle/stage/stage.h"

namespace palvoro {

enum class StageSet { Normal, Story };

struct StageFile {
  std::vector<Stage> rows;  // none, if there is an error
  std::string error;        // names the file and the line
};

// The fewest letters that a drag must join to be judged. A Korean letter is a whole syllable.
int ShortestAnswer(E_PuzzleLanguage language);
// An answer shorter than `shortestAnswer` could never be found, so it makes the file malformed.
StageFile ParseStageFile(std::string_view name, std::string_view text, int shortestAnswer = 1);
// A missing file has no rows; a malformed one has none either, and is logged.
std::vector<Stage> ReadStageFile(StageSet set, E_PuzzleLanguage language, int number);

}  // namespace palvoro
