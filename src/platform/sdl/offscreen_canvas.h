// A canvas with no window, for the headless driver and for tests that look at pixels.
#pragma once

#include "platform/graphics.h"

namespace palvoro::platform {

// Captures have the same pixels as a window would. OpenGL is not started until the first one, and if it
// cannot be they are empty.
std::unique_ptr<Canvas> MakeOffscreenCanvas(Vec2 size);
// What the frames presented to such a canvas have painted so far, as a window would show it; empty for any
// other canvas, or before the first.
Image ShownOffscreen(Canvas& canvas);

}  // namespace palvoro::platform
