// What the board feels like, if the player has vibration switched on.
#pragma once

namespace palvoro::IOSTaptic {

// A tick, for a tile that joins or leaves the selection.
void BlockSuccess();
// A buzz, for a wrong word.
void BlockWrongAnswer();

}  // namespace palvoro::IOSTaptic
