// The device's two ideas of time: seconds that only ever move forward, and the calendar.
#pragma once

#include <chrono>

namespace palvoro::platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;

  // Since the game started. Pauses do not stop it and setting the device's date does not move it.
  virtual double RealSeconds() const = 0;
  virtual UtcTime UtcNow() const = 0;
};

}  // namespace palvoro::platform
