// Odds and ends for values that are tuned by hand or shown on a timer.
#pragma once

#include <cmath>

namespace palvoro {

// Splits a time in seconds the way a clock shows it.
struct Extention {
  static int GetMinutes(float seconds) { return static_cast<int>(std::floor(seconds / 60)); }
  static int GetSeconds(float seconds) {
    return static_cast<int>(std::floor(seconds - 60 * GetMinutes(seconds)));
  }
};

// Documents the range in which a tunable value makes sense.
struct MinMaxRangeAttribute {
  float minLimit = 0;
  float maxLimit = 0;
};

}  // namespace palvoro
