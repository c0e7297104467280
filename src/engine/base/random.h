// The random generator. It gives the same draws for the same seed on every machine, so a run can be replayed.
#pragma once

#include <cstdint>

namespace palvoro {

class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From `low` up to but without `high`; `low` when that range is empty.
  int Range(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(Next() % (int64_t{high} - low)));
  }
  float Range(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24f;
  }

 private:
  uint64_t state;
};

// The running game's generator.
Random& Rng();

}  // namespace palvoro
