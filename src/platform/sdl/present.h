// The ways in which a window's canvas gets a frame to the screen. The canvas paints, a presenter decides into
// what and how much of it is sent to the window: whole frames swapped in with the display's refresh, or, on a
// software renderer, only the changed parts copied straight out of a back buffer that is never swapped.
// Either shows the whole picture again once the window may have lost it (covered, unmapped, restored,
// resized).
#pragma once

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/graphics.h"

namespace palvoro::platform {

// Beside the picture, where the window is not of its shape.
inline constexpr SDL_Color kBarColour{0x1B, 0x24, 0x47, 0xFF};

inline int RoundToPixels(float value) { return static_cast<int>(std::lround(value)); }

// A box in the picture's pixels, rounded as the painting rounds its clips.
inline SDL_Rect ToPixelBox(const Rect& box) {
  const int left = RoundToPixels(box.min.x);
  const int top = RoundToPixels(box.min.y);
  return {left, top, RoundToPixels(box.max.x) - left, RoundToPixels(box.max.y) - top};
}

// Paints the parts `areas` (in the picture's pixels) of a frame into the renderer's current target, with the
// picture at `whole`.
using PaintParts =
    std::function<void(const DrawList& frame, const SDL_Rect& whole, std::span<const Rect> areas)>;

enum class PresentPath {
  Whole,    // every frame reaches the window whole, through the swap of its buffers
  InPlace,  // the back buffer keeps the last frame, and only what changed is copied to the window
};

// The environment variable that forces a path, for tests and benchmarks: "whole" or "copy".
inline constexpr char kPresentPathVariable[] = "PALVORO_PRESENT";

// The in-place copy is taken only where OpenGL is a software renderer, as its GL_RENDERER string names it,
// and the display can copy parts of the back buffer: there a swap costs a copy of the whole window on the
// processor and waits for nothing. A GPU swaps for free, in step with the display, and would tear under
// copies that are not. `forced` is the environment variable's value: "whole" always gives whole frames,
// "copy" the in-place copy wherever it can be had; anything else leaves the choice as it would be.
PresentPath ChoosePresentPath(std::string_view glRenderer, bool canCopyParts, std::string_view forced);

// Whether an event says that the window may no longer show what was presented in it.
bool LosesPicture(const SDL_Event& event);

class Presenter {
 public:
  virtual ~Presenter() = default;

  // Paints `frame` for the next Show, the picture at `viewport` in a window of `output` pixels.
  virtual void Paint(const DrawList& frame, const SDL_Rect& viewport, Vec2 output) = 0;
  virtual void Show() = 0;
  // The window may have lost its pixels: the next Show sends all of them.
  virtual void Lose() = 0;
  // The picture that the last Show sent, without the bars, read back; empty before the first.
  virtual Image Shown() = 0;
  virtual PresentPath Path() const = 0;
};

std::unique_ptr<Presenter> MakeWholeFramePresenter(SDL_Renderer* renderer, PaintParts paint);
// None where the window's display cannot copy parts of its back buffer.
std::unique_ptr<Presenter> MakeInPlacePresenter(SDL_Window* window, SDL_Renderer* renderer, PaintParts paint);

}  // namespace palvoro::platform
