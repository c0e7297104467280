// What running code may ask of the engine: time, the screen, the touch and the application itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/geometry.h"

namespace palvoro {

namespace platform {
struct Device;
}
platform::Device& Device();

namespace Time {
// Game seconds: the length of this frame, and all frames so far.
float Delta();
double Now();
float UnscaledDelta();
// Seconds since the start, pauses included.
double Real();
int64_t Frame();
float Scale();
void SetScale(float scale);
}  // namespace Time

namespace Screen {
Vec2 PixelSize();
// In pixels from the bottom left. A window has no cut-outs, so this is all of it.
Rect SafeArea();
// In interface units. The shape never changes during a run, so templates may lay themselves out by it.
Vec2 Size();
void SetLogicalHeight(float height);
// Pixels count from the top left; the viewport runs from 0 to 1, from the bottom left.
Vec2 WorldToPixel(Vec2 world);
Vec2 PixelToWorld(Vec2 pixel);
Vec2 WorldToViewport(Vec2 world);
}  // namespace Screen

// The mouse's button or a finger. A press and its release never fall in the same frame.
struct TouchState {
  Vec2 position;          // in world units
  bool pressed = false;   // went down this frame
  bool held = false;      // is down
  bool released = false;  // went up this frame
};
const TouchState& Touch();

// What the game plugs into the engine.
struct Hooks {
  std::function<void()> backKey;
  // The text of a caption id, and the language it is in (such as "ja"), for labels.
  std::function<std::string(const std::string& id)> caption;
  std::function<std::string()> textLanguage;
  int targetFrameRate = 60;  // a ceiling
  // While no finger is down and only loops move (clouds, breathing), frames are drawn at this rate; the
  // game goes on at the full one, and whatever passes (a tween, a clip that ends, a fall) is drawn at it.
  int ambientFrameRate = 10;
};
Hooks& EngineHooks();

// For code that moves something towards an end by itself, frame by frame, rather than by a tween, clip or
// particles: calling it in such a frame has it drawn at the full rate.
void KeepPace();

// Ends the game after this frame.
void QuitApplication();

}  // namespace palvoro
