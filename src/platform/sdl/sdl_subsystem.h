// One of SDL's subsystems, running for as long as this lives.
#pragma once

#include <SDL.h>

namespace palvoro::platform {

class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag(flag), started(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (started) SDL_QuitSubSystem(flag);
  }

  const Uint32 flag;
  const bool started;
};

}  // namespace palvoro::platform
