#include "platform/jobs.h"

#include <algorithm>
#include <chrono>

namespace palvoro::platform {

void Jobs::Poll() {
  std::erase_if(jobs, [](Job& job) {
    if (job.running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    job.running.get();
    job.deliver();
    return true;
  });
}

void Jobs::Wait() {
  for (Job& job : jobs) job.running.wait();
}

}  // namespace palvoro::platform
