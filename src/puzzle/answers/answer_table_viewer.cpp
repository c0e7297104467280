/*
 * Fills its own lines with answer rows and then keeps repositioning them for a short while, frame
 * by frame.
 */
#include "puzzle/answers/answer_table_viewer.h"

#include "engine/runtime.h"
#include "engine/ui/layout.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void KXAnswerTableViewer::ShowMakeAnswerSlotList() {
  Logic().MakeAnswerSlotList(*answerSlotGroup, *sizeScaler, false, false);
  answerSlotGroup->Reposition();
  // The cells are set up with a transparent background, so without this call they would stay
  // unseen.
  for (auto* cell : sizeScaler->GetAllInChildren<KXAnswerSlotPref>()) cell->PlayAppearAnim();
}

std::vector<KXAnswerSlotGrid*> KXAnswerTableViewer::AnswerSlotGrids() const {
  return sizeScaler->GetAllInChildren<KXAnswerSlotGrid>();
}

void KXAnswerTableViewer::OnFrame() {
  // Disabling comes before the loop, so the lines are still put in order one last time in this
  // frame.
  if (!isTableUpdate || updateDuration <= 0) SetEnabled(false);
  for (Layout* table : sizeScaler->GetAllInChildren<Layout>()) table->Reposition();
  updateDuration -= Time::Delta();
}

}  // namespace palvoro
