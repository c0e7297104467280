// Lets a test swap some sheets of a table for small ones of its own.
#pragma once

#include "core/tables/table_manager.h"

namespace palvoro {

// By file name, such as "guide.tsv", and written with "|" for a tab.
using TableSheets = std::vector<std::pair<std::string, std::string>>;

// Loads the game's own table but for these sheets. Returns the error, if there is one.
std::optional<std::string> LoadTableWith(ScriptableList table, const TableSheets& sheets);

}  // namespace palvoro
