// What a hint costs: one item of its kind, or gold when the player has none.
#pragma once

#include "player/player_enums.h"

namespace palvoro {

class HintPrice {
 public:
  // Magnifying, Light or Shuffle.
  explicit HintPrice(E_ItemType item);

  int ItemsHeld() const { return itemsHeld; }
  int Gold() const { return gold; }
  bool IsAffordable() const;
  // False when the player no longer has enough.
  bool Pay() const;
  // Sends the app event that says how the hint is being paid for.
  void Report() const;

 private:
  E_ItemType item;
  int itemsHeld = 0;
  int gold = 0;
};

}  // namespace palvoro
