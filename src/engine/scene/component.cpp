/*
 * Keeps a component's callbacks in step with its object's activity, and hands its routines and
 * delayed calls to the scheduler with the component as their owner. Refresh does the first part:
 * Node calls it when a component is attached or activity changes, and SetEnabled calls it after
 * creation.
 */
#include "engine/scene/component.h"

#include "engine/base/guarded.h"
#include "engine/engine_state.h"

namespace palvoro {

void Component::SetActive(bool active) { ownerNode->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  // Before creation only the flag is stored, so a component disabled that early gets its OnCreate
  // without an OnEnable.
  if (std::exchange(status.enabled, enabled) != enabled && status.created) Refresh();
}

void Component::RemoveComponent() { Running().world.Doom(*this); }

// Catches up with the object's activity. Either callback may change that again, so nothing is read ahead.
void Component::Refresh() {
  if (status.destroyed) return;
  if (ownerNode->live && !status.created) {
    status.created = true;
    Running().world.Created(*this);
    Guarded([&] { OnCreate(); });
  }
  const bool shouldRun = ownerNode->live && status.enabled;
  // The new state is stored before the callback: an OnEnable that disables its own component gets
  // the matching OnDisable from a nested Refresh.
  if (std::exchange(status.running, shouldRun) != shouldRun)
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  return Running().scheduler.Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) { Running().scheduler.StopRoutines(*this, name); }
void Component::StopAllRoutines() { Running().scheduler.StopRoutines(*this, std::nullopt); }

void Component::Invoke(float delay, Callback call, std::string_view name) {
  Running().scheduler.Schedule(*this, delay, 0, std::move(call), name);
}

void Component::InvokeRepeating(float delay, float interval, const Action& action) {
  Running().scheduler.Schedule(*this, delay, interval, action, action.Name());
}

void Component::CancelInvoke(std::string_view name) { Running().scheduler.Cancel(*this, name); }
void Component::CancelAllInvokes() { Running().scheduler.Cancel(*this, std::nullopt); }
bool Component::IsInvoking(std::string_view name) const {
  return Running().scheduler.IsScheduled(*this, name);
}

Animated::Animated() { Running().world.Register(*this); }

}  // namespace palvoro
