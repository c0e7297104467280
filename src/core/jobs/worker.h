// A job that works in small steps until it, or someone else, says stop.
#pragma once

#include <functional>

namespace palvoro {

class Worker {
 public:
  virtual ~Worker() = default;

  // Returns once the job has stopped. A job that throws counts as stopped too.
  void Run();
  void Stop() { stopping = true; }
  virtual void StartWorker() {}

  bool Stopping() const { return stopping; }
  bool Stopped() const { return stopped; }

  std::function<void()> OnStopped;

 protected:
  virtual void Begin() = 0;
  virtual void DoWork() = 0;
  virtual void SetStopped();

 private:
  bool stopping = false;
  bool stopped = false;
};

}  // namespace palvoro
