/*
 * Runs a job on the caller's thread, blocking until it is told to stop or throws.
 */
#include "core/jobs/worker.h"

namespace palvoro {

void Worker::Run() {
  try {
    Begin();
    while (!stopping) DoWork();
  } catch (...) {
    // Marked before the exception travels on, so that whoever waits for Stopped() is released.
    SetStopped();
    throw;
  }
  SetStopped();
}

void Worker::SetStopped() {
  stopped = true;
  if (OnStopped) OnStopped();
}

}  // namespace palvoro
