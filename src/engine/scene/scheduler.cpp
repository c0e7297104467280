/*
 * Polls routines and delayed calls and runs those that are due. Start runs a routine at once up to
 * its first wait, whose awaiter calls Suspend to note on the current fiber what it waits for;
 * control then falls back out of Resume, and a later pass picks the routine up there. Stopping and
 * cancelling only set marks, so entries keep their index during a pass; Sweep removes them
 * afterwards.
 */
#include "engine/scene/scheduler.h"

#include <limits>

#include "engine/base/guarded.h"
#include "engine/engine_state.h"

namespace palvoro {
namespace {

// Frames of 1/60 s do not add up to a whole second exactly.
constexpr double kTimeSlack = 1e-5;

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
  Fiber& fiber = *fibers.emplace_back(std::make_unique<Fiber>(owner, std::move(routine), name));
  fiber.waiter = fiber.routine.frame;
  Resume(fiber);
  RoutineHandle handle;
  handle.fiber = fiber;
  return handle;
}

void Scheduler::Resume(Fiber& fiber) {
  // Routines nest: one may start another, which is then current until its first wait. Restoring
  // `outer` lets the next wait of the first be noted on its own fiber.
  Fiber* outer = std::exchange(running, &fiber);
  fiber.waiter.resume();
  running = outer;
  if (!fiber.routine.frame.done()) return;
  fiber.stopped = true;
  // The promise has kept any exception the routine ended with; await_resume throws it here, inside
  // the guard.
  Guarded([&] { fiber.routine.await_resume(); });
}

void Scheduler::StopRoutines(const Component& owner, std::optional<std::string_view> name) {
  for (auto& fiber : fibers)
    if (fiber->owner == &owner && (!name || fiber->name == *name)) fiber->stopped = true;
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, Wait wait, std::function<bool()> condition) {
  // The waiter may be a routine awaited in place rather than the fiber's outermost one; resuming
  // it directly continues at the innermost wait.
  running->waiter = waiter;
  running->wait = wait.kind;
  running->due = (wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Now()) + wait.seconds;
  running->sinceFrame = Time::Frame();
  running->condition = std::move(condition);
}

bool Scheduler::MayContinue(Fiber& fiber) {
  // A pass that finds the object inactive ends its routines for good; activating it again does not
  // continue them.
  if (!fiber.owner || !fiber.owner->GetNode().ActiveInHierarchy()) fiber.stopped = true;
  return !fiber.stopped;
}

bool Scheduler::IsDue(const Fiber& fiber) {
  if (fiber.sinceFrame == Time::Frame()) return false;
  switch (fiber.wait) {
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::Seconds: return Time::Now() + kTimeSlack >= fiber.due;
    case Wait::Kind::RealSeconds: return Time::Real() + kTimeSlack >= fiber.due;
    case Wait::Kind::Frame: break;
  }
  return !fiber.condition || fiber.condition();
}

void Scheduler::ResumeRoutines() {
  for (size_t i = 0, count = fibers.size(); i < count; ++i) {
    Fiber& fiber = *fibers[i];
    if (!MayContinue(fiber)) continue;
    std::optional<bool> due;
    Guarded([&] { due = IsDue(fiber); });
    if (!due) fiber.stopped = true;  // its condition is faulty, and would be so in every frame
    if (due.value_or(false)) Resume(fiber);
  }
}

// Makes no check of the frame, so a wait begun earlier in this frame ends in it. A routine that
// waits this way again is resumed by the next pass.
void Scheduler::ResumeEndOfFrame() {
  for (size_t i = 0, count = fibers.size(); i < count; ++i)
    if (fibers[i]->wait == Wait::Kind::EndOfFrame && MayContinue(*fibers[i])) Resume(*fibers[i]);
}

void Scheduler::Schedule(Component& owner, float delay, float interval, Callback call,
                         std::string_view name) {
  calls.push_back({owner, std::string(name), std::move(call), Time::Now() + delay, interval});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
  for (auto& call : calls)
    if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls,
                             [&](const auto& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunDueCalls() {
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& entry = calls[i];
    if (!entry.owner || Time::Now() + kTimeSlack < entry.due) continue;
    if (entry.interval > 0) {
      // A late call keeps its rhythm but does not catch up. Due at 1.0 with an interval of 0.5 and
      // run at 1.2, it is next due at 1.5; run at 3.2, it is next due at 3.2, and the missed turns
      // are dropped.
      entry.due = std::max(entry.due + entry.interval, Time::Now());
    } else {
      entry.owner = nullptr;
    }
    Guarded([&] { Call(entry.call); });
  }
}

double Scheduler::SecondsToNextDue(float timeScale) const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const auto inGameTime = [timeScale](double due) {
    // At speed 2, a call 3 game seconds away comes in 1.5 real ones; at 0 game time stands still
    // and it never comes.
    return timeScale > 0 ? (due - Time::Now()) / timeScale : kNever;
  };
  double soonest = kNever;
  for (const auto& call : calls)
    if (call.owner) soonest = std::min(soonest, inGameTime(call.due));
  for (const auto& fiber : fibers) {
    if (fiber->stopped || !fiber->owner) continue;
    // Waits for a condition are of this kind too, since the condition has to be asked in every
    // frame.
    if (fiber->wait == Wait::Kind::Frame) return 0;
    if (fiber->wait == Wait::Kind::Seconds) soonest = std::min(soonest, inGameTime(fiber->due));
    if (fiber->wait == Wait::Kind::RealSeconds) soonest = std::min(soonest, fiber->due - Time::Real());
  }
  return soonest;
}

void Scheduler::Sweep() {
  std::erase_if(calls, [](const auto& call) { return !call.owner; });
  // Freeing a routine runs its locals' destructors, which may start others; so the list is put in order
  // first.
  std::vector<std::unique_ptr<Fiber>> ended;
  for (auto& fiber : fibers)
    if (fiber->stopped || !fiber->owner) ended.push_back(std::move(fiber));
  std::erase(fibers, nullptr);
}

bool RoutineHandle::Running() const {
  const auto* state = static_cast<Scheduler::Fiber*>(fiber.Get());
  return state && !state->stopped && state->owner;
}

void RoutineHandle::Stop() const {
  if (fiber) static_cast<Scheduler::Fiber&>(*fiber).stopped = true;
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const { Running().scheduler.Suspend(waiter, *this); }

void detail::SuspendUntil(std::coroutine_handle<> waiter, std::function<bool()> condition) {
  Running().scheduler.Suspend(waiter, NextFrame(), std::move(condition));
}

}  // namespace palvoro
