// Sound through SDL's mixer.
#pragma once

#include "platform/audio.h"

namespace palvoro::platform {

// Null, with the reason logged, when there is no sound device.
std::unique_ptr<Audio> OpenSdlAudio();

}  // namespace palvoro::platform
