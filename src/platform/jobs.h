// Work that can take longer than a frame, such as decoding a picture from outside, done on a thread of its
// own so that the window goes on drawing meanwhile. Give a job, keep the call, and look at it once it is
// done:
//
//   auto call = Device().jobs->Run<std::optional<Image>>([bytes] { return DecodeImage(bytes); });
//   co_await Finished(call);
//   if (call->result) Use(*call->result);
//
// Jobs run one after another, and each is done in a later Poll, on the main thread, in the order given. A job
// whose call has been dropped before it started is not run. The work must touch nothing that the main thread
// uses meanwhile.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace palvoro::platform {

template <class Result>
struct JobCall {
  bool Done() const { return done; }

  bool done = false;
  Result result{};
};

class Jobs {
 public:
  Jobs() = default;
  // A job under way is finished first; those not started are dropped.
  ~Jobs();

  template <class Result>
  std::shared_ptr<const JobCall<Result>> Run(std::function<Result()> work) {
    auto call = std::make_shared<JobCall<Result>>();
    auto result = std::make_shared<Result>();
    std::weak_ptr<JobCall<Result>> caller = call;
    Queue({.work = [work = std::move(work), result] { *result = work(); },
           .deliver =
               [caller, result] {
                 if (const auto waiting = caller.lock()) {
                   waiting->result = std::move(*result);
                   waiting->done = true;
                 }
               },
           .wanted = [caller] { return !caller.expired(); }});
    return call;
  }

  // Delivers the jobs that have ended. Called at the start of each frame.
  void Poll();
  // Blocks until every job given has ended; the next Poll delivers them.
  void Wait();
  // Jobs given and not yet delivered.
  size_t Pending() const;

 private:
  struct Task {
    std::function<void()> work;
    std::function<void()> deliver;
    std::function<bool()> wanted;  // read on the thread, so it may look only at the call's count
    bool ended = false;
  };

  void Queue(Task task);
  void Serve();

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::deque<Task> tasks;  // in the order given; those that have ended wait there to be delivered
  size_t started = 0;      // of the tasks, those that the thread has taken
  bool stopping = false;
  std::thread thread;  // started with the first job, which most runs never give
};

}  // namespace palvoro::platform
