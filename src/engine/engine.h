// The engine as its host sees it: feed it input, step it, have it draw. One exists at a time, and everything
// else reaches it through the free functions of runtime.h.
//
// A frame: input, first-frame callbacks, frame callbacks, delayed calls, routines, animation, drawing,
// end-of-frame routines, destruction.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace palvoro {

class Engine {
 public:
  Engine(platform::Device& device, uint64_t seed);
  // Frees everything without callbacks, as the end of a process would.
  ~Engine();

  // Pause, focus and quit act at once; touches and keys wait for the next frame.
  void Handle(const platform::InputEvent& event);
  // Runs one frame, unless paused. With `draw` it draws it if a new picture is due, and returns whether one
  // was shown: every frame while something passes or a finger is down, and at the ambient rate otherwise.
  bool Step(float seconds, bool draw = false);
  // Whether the frame just run moved something towards an end, or followed input: it is drawn at full rate.
  bool Lively() const;
  // How long, in real seconds, the window may wait for input before the next frame: none while something
  // passes, input is fresh, a screen loads or a routine looks at every frame, and otherwise until the next
  // ambient picture or the first call or timed wait that comes due. Whatever runs in the frames skipped
  // meanwhile moves by time, so the next one catches up.
  double QuietSeconds() const;
  // Shows the scene, unless it looks as it did the last time. Returns whether it did.
  bool Draw();
  platform::Image Capture();

  bool Paused() const;
  // Set once the quit callbacks have run.
  bool QuitRequested() const;
  int TargetFrameRate() const;

  struct State;

 private:
  bool DrawingDue() const;

  std::unique_ptr<State> state;
};

// The scene as it would be drawn now.
platform::DrawList BuildDrawList();
platform::Image CaptureScreen();
// Has blocks the size of pictures and larger come straight from the system, and go back to it when freed. An
// engine does it as it starts; what allocates such blocks before it, on threads of its own, does it first.
void KeepLargeBlocksOutOfTheHeap();

}  // namespace palvoro
