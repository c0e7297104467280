// The real game with no window, on a clock that moves only when told to. Input takes the same road as a
// mouse's, and points are pixels from the top left.
#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "engine/engine.h"
#include "platform/data_folder.h"
#include "platform/null/null_device.h"

namespace palvoro {

struct DriverOptions : LaunchOptions {
  uint64_t seed = 1;
  platform::UtcTime now = platform::VirtualClock::kDefaultStart;
  std::string locale = "en_US";
};

// Destroying it without Quit is like killing the game.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Starts the game but runs no frame. Throws a DeviceError for bad settings or an unusable folder.
  explicit Driver(const DriverOptions& options);

  // Real requests that the frame starts are waited for, so they are answered in the next.
  void Frame();
  // While paused the time passes at once.
  void Wait(double seconds);

  // A frame each.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Wheel(Vec2 point, float notches);
  void Back();
  void Type(const std::string& text);

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);

  void Pause();
  void Resume();
  void Quit();
  bool Paused() const { return engine.Paused(); }
  // By Quit, or by the game's own choice.
  bool HasQuit() const { return engine.QuitRequested(); }

  // Writes the screen as a PNG.
  bool Shot(const std::filesystem::path& file);

 private:
  void Send(const platform::InputEvent& event);

  platform::DataFolder folder;
  platform::Device device;
  Engine engine;
  Vec2 touch;
};

}  // namespace palvoro
