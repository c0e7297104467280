// The engine's side of every call into the game: a fault in one callback is reported and ends only that
// callback.
#pragma once

#include <exception>

#include "platform/log.h"

namespace palvoro {

template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    ReportMissing("object", error.what());
  }
}

}  // namespace palvoro
