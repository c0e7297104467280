/*
 * Steps the engine by hand on a virtual clock. Touches, keys and text go through Send, which hands
 * the event to the engine and runs one frame, so the game reacts before the next event arrives.
 * Pausing, resuming and quitting go straight to the engine and run no frame.
 */
#include "driver/driver.h"

#include <algorithm>

#include "app/game.h"
#include "platform/sdl/offscreen_canvas.h"

namespace palvoro {
namespace {

using Kind = platform::InputEvent::Kind;

// About the pace of a brisk finger, and well under the width of a tile.
constexpr float kDragScreensPerFrame = 1.0f / 40;
constexpr float kFewestDragFrames = 4;
constexpr float kMostDragFrames = 120;

platform::Device MakeDevice(const DriverOptions& options, const platform::DataFolder& folder) {
  const Vec2 size = options.size.value_or(kUsualScreen);
  auto device =
      platform::MakeNullDevice(platform::Paths::Inside(std::filesystem::absolute(options.dataDir)), size);
  if (!options.settingsFile.empty()) device.settings.OverlayFile(options.settingsFile);
  device.locale = options.locale;
  device.canvas = platform::MakeOffscreenCanvas(size);
  device.preferences = folder.OpenPreferences();
  VirtualClockOf(device).SetUtcNow(options.now);
  return device;
}

}  // namespace

// Members are built in the order the class declares them, and each needs the one before: the
// device opens its preferences in the folder, and the engine takes the device.
Driver::Driver(const DriverOptions& options)
    : folder(options.dataDir), device(MakeDevice(options, folder)), engine(device, options.seed) {
  StartGame();
}

void Driver::Frame() {
  if (HasQuit()) return;
  // Outside work is finished before time moves on, so its result does not depend on how fast the
  // machine is.
  device.http->Wait();
  device.processes->Wait();
  device.jobs->Wait();
  VirtualClockOf(device).Advance(kFrameSeconds);
  engine.Step(static_cast<float>(kFrameSeconds));
}

void Driver::Wait(double seconds) {
  if (Paused()) return VirtualClockOf(device).Advance(seconds);
  // Rounds to whole frames: 0.5 seconds is 30, while 0.001 would round to none and is raised to
  // one. Zero runs none.
  const long frames = std::max(std::lround(seconds / kFrameSeconds), seconds > 0 ? 1L : 0L);
  for (long frame = 0; frame < frames && !HasQuit(); ++frame) Frame();
}

void Driver::Send(const platform::InputEvent& event) {
  engine.Handle(event);
  Frame();
}

// Remembers the point, because Up carries no place of its own and lifts the finger where it last
// was.
void Driver::Down(Vec2 point) { Send({Kind::TouchDown, touch = point}); }
void Driver::Move(Vec2 point) { Send({Kind::TouchMove, touch = point}); }
void Driver::Up() { Send({Kind::TouchUp, touch}); }
void Driver::Wheel(Vec2 point, float notches) { Send({Kind::Wheel, point, notches}); }
void Driver::Back() { Send({Kind::Back}); }
void Driver::Type(const std::string& text) { Send({.kind = Kind::Text, .text = text}); }

void Driver::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  const float screens = (to - from).Length() / device.canvas->Size().x;
  // At a width of 720, a drag of 360 pixels is half a screen and takes 20 moves, while one of 10
  // pixels is raised to 4. The last move has a fraction of 1 and so lands on the end point.
  const float frames =
      std::clamp(std::ceil(screens / kDragScreensPerFrame), kFewestDragFrames, kMostDragFrames);
  Down(from);
  for (float frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, frame / frames));
  Up();
}

void Driver::Pause() { engine.Handle({Kind::Pause}); }
void Driver::Resume() { engine.Handle({Kind::Resume}); }

void Driver::Quit() {
  if (!HasQuit()) engine.Handle({Kind::Quit});
}

bool Driver::Shot(const std::filesystem::path& file) {
  const std::string png = platform::EncodePng(engine.Capture());
  return !png.empty() && platform::WriteFile(file, png);
}

}  // namespace palvoro
