// The daily gifts come in a cycle, which moves on by a day whenever one is opened and starts again after its
// last.
#pragma once

namespace palvoro {

// The group of the gift table that is due; 0 when the table names none.
int DueGiftGroup();
void AdvanceGiftCycle();

}  // namespace palvoro
