// One word of a stage. A stage is a list of these; the daily puzzles' lists are kept in the player's save.
#pragma once

#include <string>
#include <vector>

#include "core/data/record.h"
#include "engine/base/handle.h"
#include "engine/base/strings.h"

namespace palvoro {

class Node;

struct Stage {
  RECORD;
  int FIELD(CurStage);  // -1 in a daily puzzle
  int FIELD(Bonus);     // 0 for an answer, anything else for a bonus word
  int FIELD(AnswerOrderIdx);
  std::string FIELD(Word);  // as written in the file; compare it upper-cased
  int FIELD(BonusGold);
  bool FIELD(IsBonusGold);
  std::string FIELD(DictionaryWord);
  std::vector<Handle<Node>> m_stageSlotObj;  // tiles attached to the word; never saved

  int GetSize() const { return LetterCount(Word); }
  void SetStageSlotObj(Handle<Node> obj) { m_stageSlotObj.push_back(obj); }
  const std::vector<Handle<Node>>& GetStageSlotObj() const { return m_stageSlotObj; }
};

}  // namespace palvoro
