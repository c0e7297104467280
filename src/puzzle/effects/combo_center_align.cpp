/*
 * Centres the two labels again after each successful answer that is not a bonus.
 */
#include "puzzle/effects/combo_center_align.h"

#include "engine/ui/label.h"

namespace palvoro {

void ComboCenterAlign::OnCreate() { RegisterGameEvent(GameEventType::CheckAnswer_Success_LogicManager); }

void ComboCenterAlign::HandleGameEvent(GameEvent& ge) {
  ge.Reset();
  // Read only to get past it to the flag.
  ge.ReadString();
  const bool isBonus = ge.ReadBool();
  ge.Reset();
  if (!isBonus) ToPivotCenter();
}

void ComboCenterAlign::ToPivotCenter() {
  count->MakePixelPerfect();
  combo->MakePixelPerfect();
  // Each label moves by half the other's width. With widths 40 and 100 and padding 5, the centres
  // are -55 and 25, and the pair spans -75 to 75.
  count->GetNode().position = {-combo->Size().x / 2 - padding, 0};
  combo->GetNode().position = {count->Size().x / 2 + padding, 0};
}

}  // namespace palvoro
