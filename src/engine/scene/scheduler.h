// Runs the routines and the delayed calls of all components, each kind in the order it was started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace palvoro {

class Scheduler {
 public:
  // A started routine, with those that it runs in place.
  struct Fiber : Tracked {
    Fiber(Component& owner, Routine routine, std::string_view name)
        : owner(owner), routine(std::move(routine)), name(name) {}

    Handle<Component> owner;
    Routine routine;
    std::string name;
    std::coroutine_handle<> waiter;
    Wait::Kind wait = Wait::Kind::Frame;
    double due = 0;
    int64_t sinceFrame = 0;
    std::function<bool()> condition;
    bool stopped = false;
  };

  RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
  // Without a name, all of the owner's.
  void StopRoutines(const Component& owner, std::optional<std::string_view> name);
  // Parks the routine that is running.
  void Suspend(std::coroutine_handle<> waiter, Wait wait, std::function<bool()> condition = {});
  void ResumeRoutines();
  void ResumeEndOfFrame();

  // An interval of 0 calls once.
  void Schedule(Component& owner, float delay, float interval, Callback call, std::string_view name);
  void Cancel(const Component& owner, std::optional<std::string_view> name);
  bool IsScheduled(const Component& owner, std::string_view name) const;
  void RunDueCalls();

  // Real seconds from now until the first delayed call or timed wait comes due, at this game speed; infinity
  // when none waits, and none when a routine waits for the next frame or for a condition.
  double SecondsToNextDue(float timeScale) const;

  // Frees what has ended. Only while no routine is running.
  void Sweep();

 private:
  struct DelayedCall {
    Handle<Component> owner;  // empty once it has run or was cancelled
    std::string name;
    Callback call;
    double due;
    float interval;
  };

  void Resume(Fiber& fiber);
  static bool MayContinue(Fiber& fiber);
  static bool IsDue(const Fiber& fiber);

  std::vector<std::unique_ptr<Fiber>> fibers;
  std::vector<DelayedCall> calls;
  Fiber* running = nullptr;
};

}  // namespace palvoro
