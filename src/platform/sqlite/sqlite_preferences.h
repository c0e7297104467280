// Preferences kept in a SQLite file.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/preferences.h"

namespace palvoro::platform {

// A damaged file is set aside as "<name>.damaged-N" and a new one begun. Throws a DeviceError when the file
// cannot be opened or written.
std::unique_ptr<Preferences> OpenSqlitePreferences(const std::filesystem::path& file);

}  // namespace palvoro::platform
