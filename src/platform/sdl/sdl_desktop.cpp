/*
 * Passes targets and notifications to helper programs, logging a warning when one cannot be
 * started, and plays rumble on SDL's first haptic device, looked up once.
 */
#include "platform/sdl/sdl_desktop.h"

#include <optional>

#include "platform/log.h"
#include "platform/notification.h"
#include "platform/owned.h"
#include "platform/processes.h"
#include "platform/sdl/sdl_subsystem.h"

namespace palvoro::platform {
namespace {

constexpr float kRumbleStrength = 0.5f;

class SdlDesktop final : public Desktop {
 public:
  explicit SdlDesktop(std::string applicationName) : applicationName(std::move(applicationName)) {}

  void Notify(const std::string& title, const std::string& text) override {
    if (!ShowNotification(applicationName, title, text)) LogWarning("notify-send could not be started.");
  }

  void Vibrate(int milliseconds) override {
    // Filled even if the subsystem fails to start, so the search is not repeated: a pad plugged in
    // after a fruitless first call stays silent.
    if (!haptics) {
      haptics.emplace(SDL_INIT_HAPTIC);
      if (haptics->started && SDL_NumHaptics() > 0) motor.reset(SDL_HapticOpen(0));
      // SDL plays a rumble only after this has succeeded; a device that cannot is closed again,
      // leaving the motor empty.
      if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
    }
    if (motor) SDL_HapticRumblePlay(motor.get(), kRumbleStrength, milliseconds);
  }

 private:
  bool Open(const std::string& target) override {
    const bool started = Launch({"xdg-open", target});
    if (!started) LogWarning("xdg-open could not be started.");
    return started;
  }

  std::string applicationName;
  std::optional<SdlSubsystem> haptics;  // started by the first vibration
  // Declared after haptics so that it is destroyed first, closing the device before its subsystem
  // quits.
  Owned<SDL_Haptic, SDL_HapticClose> motor;
};

}  // namespace

std::unique_ptr<Desktop> MakeSdlDesktop(std::string applicationName) {
  return std::make_unique<SdlDesktop>(std::move(applicationName));
}

}  // namespace palvoro::platform
