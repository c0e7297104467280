#include "platform/jobs.h"

#include <algorithm>

namespace palvoro::platform {

Jobs::~Jobs() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  if (thread.joinable()) thread.join();
}

void Jobs::Queue(Task task) {
  {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
    if (!thread.joinable()) thread = std::thread([this] { Serve(); });
  }
  changed.notify_all();
}

void Jobs::Serve() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return stopping || started < tasks.size(); });
    if (stopping) return;
    // The deque is only added to at its end and taken from at its front while this one is under way, and
    // then only past the ended tasks, so the reference holds.
    Task& task = tasks[started++];
    lock.unlock();
    if (task.wanted()) {
      try {
        task.work();
      } catch (...) {  // such as running out of memory: the call is answered with no result
      }
    }
    lock.lock();
    task.ended = true;
    changed.notify_all();
  }
}

void Jobs::Poll() {
  std::deque<Task> ended;
  {
    const std::lock_guard lock(mutex);
    while (!tasks.empty() && tasks.front().ended) {
      ended.push_back(std::move(tasks.front()));
      tasks.pop_front();
      --started;
    }
  }
  for (Task& task : ended) task.deliver();
}

void Jobs::Wait() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return std::ranges::all_of(tasks, &Task::ended); });
}

size_t Jobs::Pending() const {
  const std::lock_guard lock(mutex);
  return tasks.size();
}

}  // namespace palvoro::platform
