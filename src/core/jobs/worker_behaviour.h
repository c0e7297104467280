// Runs a Worker, and reports at the end of the frame that it has stopped.
#pragma once

#include "core/jobs/worker.h"
#include "engine/scene/component.h"

namespace palvoro {

class WorkerBehaviour : public Component {
 public:
  void StartWorker(std::shared_ptr<Worker> job, std::function<void(Worker&)> onFinished);
  // Ends the job without the report.
  void Join();

 private:
  Routine Watch();

  std::shared_ptr<Worker> worker;
  std::function<void(Worker&)> finishedCallback;
  bool aborted = false;
};

}  // namespace palvoro
