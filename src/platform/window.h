// The game's window on a real desktop, and the device that goes with it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/input.h"

namespace palvoro::platform {

class SdlCanvas;

// A picture that a window can show before its renderer starts, as a backdrop: it covers the picture's part of
// the window and reaches `overhang` of its pixels beyond each edge.
struct OpeningPicture {
  std::shared_ptr<const Image> picture;
  float overhang = 0;
};

class Window {
 public:
  struct Options {
    std::string title;
    std::filesystem::path icon;
    Vec2 shape;                // of the picture, for the whole run
    std::optional<Vec2> size;  // of the window at first; without one it fits the desktop
    // Told, before the window is made, the size in pixels that the picture is likely to have in it: what
    // takes the window's size can start on it while the display makes the window.
    std::function<void(Vec2)> pictureSizeKnown;
    // What to show while the renderer starts, where the display can show it that soon.
    std::function<OpeningPicture()> opening;
  };

  // Opens the window and gives the device its real clock, canvas, text, sound, desktop and locale. The device
  // must outlive it. Throws a DeviceError when there is no display.
  Window(Device& device, const Options& options);

  // What has happened, after waiting at most this long for something to. Closing the window, SIGINT and
  // SIGTERM all arrive as Quit.
  std::vector<InputEvent> TakeEvents(double waitSeconds);
  // How long the display shows a frame.
  double RefreshSeconds() const;

 private:
  SdlCanvas* canvas;
};

}  // namespace palvoro::platform
