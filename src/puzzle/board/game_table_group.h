// Two or three neighbouring tiles that drop onto the board together when a stage starts.
#pragma once

#include "puzzle/board/game_slot_pref.h"

namespace palvoro {

class QFAnimationEvent;

class KXGameTableGroup : public Component {
 public:
  // Its clip fires OnCallback as the tiles land, and OnCallbackDropGroup when they have come to rest.
  static constexpr char kDropState[] = "ingame_group_drop";
  static constexpr Vec2 kDropStart{0, 900};

  std::vector<int> col;  // the columns in which it has a tile on the floor
  Handle<Animator> localAnimation;
  Handle<QFAnimationEvent> animEvent;
  TileList slotPrefInGroup;

  void SetSlotPrefToGroup(GameSlotPref& slotPref);
  // After its tiles have changed places.
  void UpdateColumns();
  // Shows the tiles, which are built hidden.
  void OpenGameSlotPrefObj();
  void OnLanded();
};

void BuildGameTableGroup(Node& root);

}  // namespace palvoro
