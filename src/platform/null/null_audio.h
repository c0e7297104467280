// Silence that keeps time: a clip "plays" for as long on the clock as it would be heard.
#pragma once

#include "platform/audio.h"
#include "platform/clock.h"

namespace palvoro::platform {

std::unique_ptr<Audio> MakeNullAudio(const Clock& clock);

}  // namespace palvoro::platform
