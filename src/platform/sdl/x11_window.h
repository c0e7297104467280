// A window on an X display that can show a picture before the OpenGL library is loaded. On a software
// renderer, loading it takes most of the time to the first frame; a window of SDL's own that is meant for
// OpenGL waits for it before it can be shown at all. This one is made with a visual that OpenGL can draw
// in, chosen from what the display's GLX extension tells of its visuals, and handed to SDL, which takes it
// over for OpenGL in place when the renderer is made.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Window;

namespace palvoro::platform {

// What the display's GLX extension tells of one of its visuals.
struct GlxVisual {
  uint32_t id = 0;
  uint32_t visualClass = 0;  // X's: 4 is TrueColor
  bool rgba = false;
  int red = 0, green = 0, blue = 0, alpha = 0;
  int accumulation = 0;  // the bits of all its channels
  bool doubleBuffered = false;
  bool stereo = false;
  int depth = 0, stencil = 0, auxBuffers = 0, level = 0;
  bool slow = false;  // marked as a slow or non-conformant configuration
  int samples = 0;
};

// Reads the properties of a GLX visual-configs reply: `perVisual` numbers for each visual, a fixed part and
// then pairs of tag and value. What is too short to read gives nothing.
std::vector<GlxVisual> ReadGlxVisuals(std::span<const uint32_t> properties, size_t perVisual);
// The visual that the game's renderer needs and no more: double-buffered true colour of 8 bits to a channel,
// without alpha, depth, stencil, accumulation or samples, preferring the fewest extra buffers.
std::optional<uint32_t> PlainGlxVisual(std::span<const GlxVisual> visuals);

// A window of SDL's, not shown yet, of this title and size in pixels, centred on the first screen, that SDL
// makes an OpenGL window of in place when a renderer is made for it; none where the display is not an X
// display, or has no GLX or no visual to suit. `DestroyX11Window` must end it, as SDL leaves a window that
// it did not make to its maker.
SDL_Window* OpenX11WindowForOpenGl(const std::string& title, int width, int height);
void DestroyX11Window(SDL_Window* window);

// The size that the X server gives the window now, which may be ahead of the size that SDL has heard of; none
// for a window that is not on an X display.
std::optional<std::pair<int, int>> X11WindowSize(SDL_Window* window);

// Sends the window's surface to the display, as SDL_UpdateWindowSurface does, and says whether it got there.
// Xlib ends the process on any error that the display reports, and the display refuses a picture whose window
// was resized while it was being sent: such an error ends only this picture here.
bool SendX11WindowSurface(SDL_Window* window);

// Starts loading, on a thread of its own, the OpenGL libraries that SDL is going to load for this window,
// where its display names Mesa's as its OpenGL: so that the time they take passes while the window shows
// its opening picture. Nothing is started for other vendors, whose libraries are not these.
std::jthread LoadOpenGlAhead(SDL_Window* window);

}  // namespace palvoro::platform
