// An album among the player's own pictures.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/clock.h"

namespace palvoro::platform {

// Whether the game is allowed to add to the folder, or to make it.
bool MayWriteToAlbum(const std::filesystem::path& album);
// Names the picture by the local month, day, year, hour and minute. It never replaces another.
bool AddToAlbum(const std::filesystem::path& album, UtcTime taken, std::string_view png);

}  // namespace palvoro::platform
