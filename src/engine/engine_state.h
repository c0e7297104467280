// Everything that a running engine owns. For the engine's own files only.
#pragma once

#include <deque>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace palvoro {

struct Engine::State {
  State(platform::Device& device, uint64_t seed) : device(device), random(seed) {}

  platform::Device& device;
  Random random;
  Hooks hooks;

  int64_t frame = 0;
  double now = 0;
  float unscaledDelta = 0;
  float delta = 0;
  float timeScale = 1;

  bool paused = false;
  bool quitAsked = false;
  bool quit = false;
  std::deque<platform::InputEvent> input;
  Pointer pointer;
  std::optional<platform::DrawList> shown;
  // What sets the pace of drawing: the last input and the last frame drawn, in real seconds.
  double lastInput = -1e9;
  double lastDrawn = -1e9;
  bool paceKept = false;

  // Freed from the bottom up: routines before their objects, and objects before the run's state.
  std::deque<std::shared_ptr<void>> runSlots;
  World world;
  Scheduler scheduler;
};

Engine::State& Running();

}  // namespace palvoro
