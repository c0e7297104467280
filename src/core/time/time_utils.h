// The game clock, which every daily rule reads instead of the device's. It runs on UTC+9, so the game's day
// turns at 15:00 UTC everywhere. It is set once, from a web server if the settings name one and from the
// device until then, and from there on only real elapsed time moves it.
#pragma once

#include "core/time/date_time.h"
#include "engine/scene/routine.h"

namespace palvoro {

class TimeUtils {
 public:
  static DateTime NOW();
  // Asks the server for the time, again and again until it answers.
  static Routine getUtcTime();
};

}  // namespace palvoro
