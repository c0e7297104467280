// Preferences kept in a SQLite file.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/error.h"
#include "platform/preferences.h"

namespace palvoro::platform {

// A damaged file is set aside as "<name>.damaged-N" and a new one begun. Throws a DeviceError when the file
// cannot be opened or written. The listener hears of a damaged file, and when writes begin to fail.
std::unique_ptr<Preferences> OpenSqlitePreferences(const std::filesystem::path& file,
                                                   const TroubleListener& onTrouble = {});

}  // namespace palvoro::platform
