// Work that would hold up a frame, such as decoding a long sound, done on threads of its own. Like a request,
// a job is done in a later Poll, on the main thread, so that a run on the virtual clock stays the same run.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace palvoro::platform {

template <class T>
struct JobCall {
  bool Done() const { return done; }

  bool done = false;
  T result{};
};

class Jobs {
 public:
  Jobs() = default;
  Jobs(const Jobs&) = delete;
  // Waits for the jobs that are still running: they may use what is destroyed after.
  ~Jobs() { Wait(); }

  // `work` runs at once on a thread of its own, and must touch nothing that the main thread uses. Whoever
  // drops the call leaves the job to run to its end unheard.
  template <class T>
  std::shared_ptr<const JobCall<T>> Run(std::function<T()> work) {
    auto call = std::make_shared<JobCall<T>>();
    auto result = std::make_shared<T>();
    jobs.push_back({std::async(std::launch::async, [work = std::move(work), result] { *result = work(); }),
                    [call, result] {
                      call->result = std::move(*result);
                      call->done = true;
                    }});
    return call;
  }
  // Delivers the jobs that have ended.
  void Poll();
  // Blocks until every job has ended; the next Poll delivers them.
  void Wait();

 private:
  struct Job {
    std::future<void> running;
    std::function<void()> deliver;
  };
  std::vector<Job> jobs;
};

}  // namespace palvoro::platform
