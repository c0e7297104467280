/*
 * Logs a look-up in a table that is not loaded, and turns the puzzle language into an index for
 * the sheets kept per language.
 */
#include "core/tables/loaded_table.h"

#include "platform/log.h"
#include "player/shared_data_manager.h"

namespace palvoro {

void WarnOfUnloadedTable(const std::string& name) {
  // The name is empty until something sets it in the table's slot, and that tells a read that came
  // too early from a failed load.
  LogError(name.empty() ? "A table was read before it was loaded" : name + " was read, but it did not load");
}

// The numbers must follow the order of kPuzzleSuffixes; every other language shares the English
// copy.
int PuzzleCopy() {
  switch (PuzzleLanguage()) {
    case E_PuzzleLanguage::Korean: return 1;
    case E_PuzzleLanguage::French: return 2;
    default: return 0;
  }
}

}  // namespace palvoro
