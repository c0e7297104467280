/*
 * Runs the job to its end inside StartWorker, while a routine started beforehand waits for
 * Stopped() and then calls the callback, unless Join has set the aborted flag.
 */
#include "core/jobs/worker_behaviour.h"

namespace palvoro {

void WorkerBehaviour::StartWorker(std::shared_ptr<Worker> job, std::function<void(Worker&)> onFinished) {
  worker = job;
  finishedCallback = std::move(onFinished);
  aborted = false;
  // Started before Run, so that a job that throws is still noticed and reported.
  StartRoutine(Watch());
  job->Run();
}

void WorkerBehaviour::Join() {
  aborted = true;
  if (worker) worker->Stop();
}

Routine WorkerBehaviour::Watch() {
  while (worker && !worker->Stopped()) co_await EndOfFrame();
  // Both members are emptied before the report, so the callback can start another job without
  // losing it.
  const auto stopped = std::exchange(worker, nullptr);
  const auto report = std::exchange(finishedCallback, nullptr);
  if (stopped && report && !aborted) report(*stopped);
}

}  // namespace palvoro
