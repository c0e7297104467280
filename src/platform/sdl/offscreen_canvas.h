// A canvas with no window, for the headless driver and for tests that look at pixels.
#pragma once

#include "platform/graphics.h"

struct SDL_Window;

namespace palvoro::platform {

// Captures have the same pixels as a window would. OpenGL is not started until the first one, and if it
// cannot be they are empty.
std::unique_ptr<Canvas> MakeOffscreenCanvas(Vec2 size);
// What the frames presented to such a canvas, or to a window's, have painted so far, as the window would show
// it; empty for any other canvas, or before the first.
Image ShownOffscreen(Canvas& canvas);

// For tests: a window's canvas, in a window made as the game makes its own, shown on the X display that
// DISPLAY names; whether it paints changed parts into the window's back buffer and copies them in place (on
// a software renderer, unless PALVORO_PRESENT says otherwise) rather than swapping in whole frames; and its
// window.
std::unique_ptr<Canvas> MakeWindowCanvas(Vec2 windowSize, Vec2 shape);
bool PaintsInPlace(Canvas& canvas);
SDL_Window* WindowOf(Canvas& canvas);

}  // namespace palvoro::platform
