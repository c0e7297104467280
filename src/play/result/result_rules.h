// What a cleared stage is worth, and what it changes in the player's progress besides points.
#pragma once

#include "core/tables/skin_table.h"
#include "core/tables/stage_tables.h"
#include "player/player_enums.h"

namespace palvoro {

struct StagePoints {
  int combo = 0;
  int bonus = 0;
  int clear = 0;

  int Total() const { return combo + bonus + clear; }
};

constexpr bool IsHintItem(E_ItemType type) {
  return type == E_ItemType::Magnifying || type == E_ItemType::Light || type == E_ItemType::Shuffle;
}

// Three for a perfect score, two for more than half of it, one for any points at all.
int StarsFor(int points, int perfectScore);

namespace Extend {
// The stars that the stage's record is worth. A perfect score chains every answer into one combo.
int GetStarCountWithBp(const StageRow& stage);
}  // namespace Extend

// The stretch between the last skin that stars have earned and the next. Either may be missing.
struct SkinStretch {
  const SkinRow* previous = nullptr;
  const SkinRow* next = nullptr;

  static SkinStretch At(int stars);
  bool HasBothEnds() const { return previous && next; }
  // From 0 to 1; 0 without both ends.
  float Progress(int stars) const;
};

// The lobby's red dots for the themes, photos and outfits that opened since the last alarm and before
// `stage`.
std::vector<E_Alarm> AlarmsDueBefore(int stage);

// Whether the stage's stamp pays gold or a hint, and paying it.
bool StampPaysItem(const StageRow& stage);
void PayStampReward(const StageRow& stage);

// What a stage's first clear changes besides points, stars and the stamp: the theme that it earns, the
// lobby's alarms, the furthest stage and the quests. `next` is the stage after it, if any.
void RecordFirstClearProgress(int stage, const StageRow* next);

// A game that ended after a stage's first clear was recorded and before its result opened kept the clear
// without what it earns. That leaves the furthest stage cleared with a further one to play (as does a table
// that has grown past the last stage since it was cleared); this pays what is due, which moves the furthest
// stage on, so that it is paid once; the last stage, which no stage follows, gets its stars recorded (none,
// as its points never were) for the same end. Tells whether it did.
bool PayInterruptedFirstClear();

}  // namespace palvoro
