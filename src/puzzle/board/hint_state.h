// The hints that the board can be asked for with the event ShowHint.
#pragma once

namespace palvoro {

enum class E_HintState {
  Tile,   // the magnifier marks a tile
  Words,  // the light bulb reveals a letter
  Shuffle,
  FirstLetter,  // the pet does one or the other, for a bone
};

}  // namespace palvoro
