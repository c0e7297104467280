// A clock that moves only when told to, so that a run can be replayed.
#pragma once

#include "platform/clock.h"

namespace palvoro::platform {

class VirtualClock final : public Clock {
 public:
  static constexpr UtcTime kDefaultStart =
      std::chrono::sys_days{std::chrono::March / 7 / 2026} + std::chrono::hours{5};

  explicit VirtualClock(UtcTime start = kDefaultStart) : start(start) {}

  double RealSeconds() const override { return elapsed; }
  UtcTime UtcNow() const override { return start + Elapsed(); }

  void Advance(double seconds) { elapsed += seconds; }
  // As when the player changes the device's date: real seconds stay as they are.
  void SetUtcNow(UtcTime now) { start = now - Elapsed(); }

 private:
  std::chrono::milliseconds Elapsed() const {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(elapsed));
  }

  UtcTime start;
  double elapsed = 0;
};

}  // namespace palvoro::platform
