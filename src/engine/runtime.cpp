/*
 * Passes each call on to the state of the one running engine, so without an engine these functions
 * throw MissingObject. Frame times are those that Engine::Step stored at its start, while
 * Time::Real reads the clock anew.
 */
#include "engine/runtime.h"

#include "engine/engine_state.h"
#include "platform/device.h"

namespace palvoro {

platform::Device& Device() { return Running().device; }
Random& Rng() { return Running().random; }
const TouchState& Touch() { return Running().pointer.State(); }
Hooks& EngineHooks() { return Running().hooks; }
void QuitApplication() { Running().quitAsked = true; }
void KeepPace() { Running().paceKept = true; }

float Time::Delta() { return Running().delta; }
double Time::Now() { return Running().now; }
float Time::UnscaledDelta() { return Running().unscaledDelta; }
double Time::Real() { return Device().clock->RealSeconds(); }
int64_t Time::Frame() { return Running().frame; }
float Time::Scale() { return Running().timeScale; }
// Felt from the next frame on, as this frame's delta is already worked out.
void Time::SetScale(float scale) { Running().timeScale = scale; }

Vec2 Screen::PixelSize() { return Device().canvas->Size(); }
Rect Screen::SafeArea() { return {{}, PixelSize()}; }
void Screen::SetLogicalHeight(float height) { Running().world.SetLogicalHeight(height); }

Vec2 Screen::Size() {
  const float height = Running().world.LogicalHeight();
  return {std::round(height * PixelSize().x / PixelSize().y), height};
}

// Half the window's height is one world unit on both axes: in a window of 800 by 600, world (1, 1)
// is pixel (700, 0).
Vec2 Screen::WorldToPixel(Vec2 world) {
  return PixelSize() / 2 + Vec2(world.x, -world.y) * (PixelSize().y / 2);
}

Vec2 Screen::PixelToWorld(Vec2 pixel) {
  const Vec2 fromCentre = (pixel - PixelSize() / 2) / (PixelSize().y / 2);
  return {fromCentre.x, -fromCentre.y};
}

Vec2 Screen::WorldToViewport(Vec2 world) {
  const Vec2 pixel = WorldToPixel(world);
  return {pixel.x / PixelSize().x, 1 - pixel.y / PixelSize().y};
}

}  // namespace palvoro
