// A device with no window, sound or files of its own, on a virtual clock. Only its text is real.
#pragma once

#include "platform/device.h"
#include "platform/null/null_desktop.h"
#include "platform/null/virtual_clock.h"

namespace palvoro::platform {

// Its preferences are in memory and its settings are the defaults.
Device MakeNullDevice(Paths paths, Vec2 size);

// The back ends of a device made by MakeNullDevice.
inline VirtualClock& VirtualClockOf(Device& device) { return dynamic_cast<VirtualClock&>(*device.clock); }
inline NullDesktop& NullDesktopOf(Device& device) { return dynamic_cast<NullDesktop&>(*device.desktop); }

}  // namespace palvoro::platform
