// The real desktop: its opener, its notifications, and a game pad's rumble when there is one.
#pragma once

#include <memory>

#include "platform/desktop.h"

namespace palvoro::platform {

std::unique_ptr<Desktop> MakeSdlDesktop(std::string applicationName);

}  // namespace palvoro::platform
