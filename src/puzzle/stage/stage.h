// One word of a stage. A stage is a list of these; the daily puzzles' lists are kept in the player's save.
#pragma once

#include <string>

#include "core/data/record.h"
#include "engine/base/strings.h"

namespace palvoro {

struct Stage {
  RECORD;
  int FIELD(CurStage);  // -1 in a daily puzzle
  int FIELD(Bonus);     // 0 for an answer, anything else for a bonus word
  int FIELD(AnswerOrderIdx);
  std::string FIELD(Word);  // as written in the file; compare it upper-cased
  int FIELD(BonusGold);
  bool FIELD(IsBonusGold);
  std::string FIELD(DictionaryWord);

  int GetSize() const { return LetterCount(Word); }
};

}  // namespace palvoro
