// Messages that appear on the desktop, outside the game's window. Nothing here waits for the player.
#pragma once

#include <string>

namespace palvoro::platform {

// False if the desktop could not be asked.
bool ShowNotification(const std::string& applicationName, const std::string& title, const std::string& text);

// There is a desktop, and standard error is no terminal, as when the game was started from a menu.
bool LogIsOutOfSight();

}  // namespace palvoro::platform
