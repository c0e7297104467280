// What the board feels like, if the player has vibration switched on.
#pragma once

#include <string_view>

namespace palvoro::IOSTaptic {

// A tick, for a tile that joins or leaves the selection.
void BlockSuccess();
// A buzz, for a wrong word.
void BlockWrongAnswer();

// Whether the identifier is that of either size of this phone.
bool iPhone6s(std::string_view deviceModel);

}  // namespace palvoro::IOSTaptic
