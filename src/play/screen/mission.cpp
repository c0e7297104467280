/*
 * Works out a stage's limit from its number of word rows and keeps the counter's label in step
 * with what remains.
 */
#include "play/screen/mission.h"

#include "engine/ui/label.h"

namespace palvoro {

int MissionAllowance(E_MissionType type, int wordRows, int secondsPerRow) {
  // Rounds up: 5 rows give 3 misses, or 5 + 3 = 8 tries.
  const int half = (wordRows + 1) / 2;
  switch (type) {
    case E_MissionType::TIME: return wordRows * secondsPerRow;
    case E_MissionType::MISS: return half;
    case E_MissionType::TRY: return wordRows + half;
  }
  return 0;
}

void Mission::Start(int allowance) {
  running = true;
  remaining = allowance;
  label->SetText(std::to_string(remaining));
  widget->SetActive(true);
}

void Mission::Hide() {
  running = false;
  widget->SetActive(false);
}

void Mission::Spend() {
  remaining = std::max(remaining - 1, 0);
  label->SetText(std::to_string(remaining));
}

}  // namespace palvoro
