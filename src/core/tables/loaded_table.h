// Where the tables live once loaded, and what their look-ups need to know of the running game. Only the
// tables' own code includes this.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/tables/table_folder.h"
#include "engine/scene/singleton.h"

namespace palvoro {

template <class Table>
struct TableSlot {
  Table table;
  std::string name;
  bool needsWarning = true;
};

void WarnOfUnloadedTable(const std::string& name);

// A table that did not load is an empty one. That is logged once, since look-ups may come every frame.
template <class Table>
const Table& Loaded() {
  auto& slot = PerRun<TableSlot<Table>>();
  if (std::exchange(slot.needsWarning, false)) WarnOfUnloadedTable(slot.name);
  return slot.table;
}

// Sheets that exist once per puzzle language end in these. PuzzleCopy is the current language's place among
// them.
inline constexpr std::array kPuzzleSuffixes = {"_en", "_kr", "_fr"};
int PuzzleCopy();

}  // namespace palvoro
