// Reads the texts of the cloud database as other types. What cannot be read is logged and gives the type's
// zero. The game stores only JSON there, so it has no use for these at present.
#pragma once

#include <optional>
#include <string>

#include "core/time/date_time.h"
#include "player/player_enums.h"

namespace palvoro {

// Nothing where the database has no value.
using CloudValue = std::optional<std::string>;

std::string ConvertToString(const CloudValue& value);
int ConvertToInt(const CloudValue& value);
bool ConvertToBool(const CloudValue& value);
DateTime ConvertToDateTime(const CloudValue& value);
E_QuestType FindQuestTypeByString(std::string_view name);

// A listener for changes of a value, which only reports the database's errors.
void HandleValueChanged(const std::optional<std::string>& databaseError);

}  // namespace palvoro
