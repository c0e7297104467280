// A device for tests, and folders that are cleared away when the tests end.
#pragma once

#include "platform/null/null_device.h"

namespace palvoro {

// A new, empty folder.
std::filesystem::path NewTempFolder();

// Draws nothing, keeps its preferences in memory and has a folder of its own. Move its time with
// `VirtualClockOf(device).Advance(seconds)`; `device.http->Wait()` sits out real requests.
inline platform::Device MakeTestDevice(Vec2 size = {720, 1280}) {
  return platform::MakeNullDevice(platform::Paths::Inside(NewTempFolder()), size);
}

}  // namespace palvoro
