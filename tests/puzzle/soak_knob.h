// The tests that play many random rounds run a short form in the suite; scripts/soak makes them long.
#pragma once

#include <cstdlib>
#include <string>

namespace palvoro {

// The value of PALVORO_SOAK_<name>, or the short form without one.
inline int SoakKnob(const std::string& name, int shortForm) {
  const char* value = std::getenv(("PALVORO_SOAK_" + name).c_str());
  return value ? std::atoi(value) : shortForm;
}

}  // namespace palvoro
