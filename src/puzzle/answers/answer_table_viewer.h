// A copy of the stage's answer rows, for the dictionary panel. It plays no part in the game.
#pragma once

#include "puzzle/answers/answer_slot_grid.h"

namespace palvoro {

class KXAnswerTableViewer : public Component {
 public:
  Handle<Layout> answerSlotGroup;
  Handle<Node> sizeScaler;
  bool isTableUpdate = true;
  float updateDuration = 2;  // for so long it keeps its lines in order

  void ShowMakeAnswerSlotList();
  std::vector<KXAnswerSlotGrid*> AnswerSlotGrids() const;

 private:
  void OnFrame() override;
};

// The rows take up to 700 by 180 units around `position`.
KXAnswerTableViewer& BuildAnswerTableViewer(Node& parent, Vec2 position);

}  // namespace palvoro
