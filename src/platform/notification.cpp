/*
 * Starts the notify-send program for a message, and judges from the environment and standard error
 * whether the log can be seen.
 */
#include "platform/notification.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/processes.h"

namespace palvoro::platform {

bool ShowNotification(const std::string& applicationName, const std::string& title, const std::string& text) {
  // The "--" ends the options, so a title that starts with a dash is still taken as text.
  return Launch({"notify-send", "--app-name", applicationName, "--", title, text});
}

bool LogIsOutOfSight() {
  return (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) && !isatty(STDERR_FILENO);
}

}  // namespace palvoro::platform
