// The in-place copy: where the display can show parts of the window's back buffer without swapping it (the
// GLX extension MESA_copy_sub_buffer), the back buffer is never swapped and keeps the last frame. Only the
// changed parts are painted into it, and only they are copied to the window, unless the window may have lost
// its pixels, when the whole window is copied. A swap is what makes the back buffer follow a new size of the
// window, so a window of another size is swapped once, painted whole at its new size and shown whole.

#include <SDL_syswm.h>

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/damage.h"
#include "platform/sdl/present.h"
#include "platform/sdl/x11_window.h"

namespace palvoro::platform {
namespace {

struct CopySubBuffer {
  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using QueryExtensions = const char* (*)(void*, int);
  using Copy = void (*)(void*, unsigned long, int, int, int, int);

  static std::optional<CopySubBuffer> Find(SDL_Window* window) {
    // Only a GLX context on the window's own X display will do; other drivers answer for any name.
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !SDL_GetWindowWMInfo(window, &system) ||
        system.subsystem != SDL_SYSWM_X11)
      return std::nullopt;
    const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!display || !drawable || !query || !copy ||
        display() != static_cast<void*>(system.info.x11.display) || drawable() != system.info.x11.window)
      return std::nullopt;
    const char* extensions = query(display(), 0);
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
    return CopySubBuffer{display(), drawable(), copy};
  }

  // A box of the window, in its pixels from the top left.
  void Show(const SDL_Rect& box, int windowHeight) const {
    copy(display, drawable, box.x, windowHeight - box.y - box.h, box.w, box.h);
  }

  void* display;
  unsigned long drawable;
  Copy copy;
};

class InPlaceCopy final : public Presenter {
 public:
  InPlaceCopy(SDL_Window* window, SDL_Renderer* renderer, PaintParts paint, CopySubBuffer copy)
      : window(window), renderer(renderer), paint(std::move(paint)), copy(copy) {}

  void Paint(const DrawList& frame, const SDL_Rect& viewport, Vec2 output) override {
    SDL_SetRenderTarget(renderer, nullptr);
    bool whole = !backFrame;
    if (backFrame && output != backSize) {
      // The stale back buffer goes to the window for a moment, and the painting below, the first after the
      // swap, makes it anew at the window's size.
      SDL_RenderPresent(renderer);
      whole = true;
    }
    const Rect picture{{}, {viewport.w, viewport.h}};
    if (whole) {
      SDL_SetRenderDrawColor(renderer, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
      SDL_RenderClear(renderer);
    }
    areas = whole ? std::vector{picture} : ChangedAreas(*backFrame, frame, picture);
    paint(frame, viewport, areas);
    SDL_RenderFlush(renderer);
    backFrame = frame;
    backSize = output;
    // An unchanged frame comes again only because the window needs it again.
    showWhole = whole || lost || areas.empty();
    swapToShow = false;
    if (whole) {
      // Should the window have taken yet another size that SDL has not heard of, the back buffer has that
      // size and a copy by SDL's could reach past its edges, which is an X error that ends the game: such
      // a frame is swapped in, and the next one swaps and paints whole again.
      const auto now = X11WindowSize(window);
      if (!now || now->first != RoundToPixels(output.x) || now->second != RoundToPixels(output.y)) {
        swapToShow = true;
        backFrame.reset();
      }
    }
    viewportShown = viewport;
  }

  void Show() override {
    lost = false;
    if (swapToShow) {
      SDL_RenderPresent(renderer);
      return;
    }
    const int width = RoundToPixels(backSize.x);
    const int height = RoundToPixels(backSize.y);
    if (showWhole) {
      copy.Show({0, 0, width, height}, height);
      return;
    }
    for (const Rect& area : areas) {
      const SDL_Rect box = ToPixelBox(area);
      copy.Show({viewportShown.x + box.x, viewportShown.y + box.y, box.w, box.h}, height);
    }
  }

  void Lose() override { lost = true; }

  Image Shown() override {
    if (!backFrame) return {};
    Image image{viewportShown.w, viewportShown.h,
                std::vector<uint8_t>(4u * viewportShown.w * viewportShown.h)};
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    const bool read = SDL_RenderReadPixels(renderer, &viewportShown, SDL_PIXELFORMAT_RGBA32,
                                           image.pixels.data(), 4 * viewportShown.w) == 0;
    return read ? image : Image{};
  }

  PresentPath Path() const override { return PresentPath::InPlace; }

 private:
  SDL_Window* window;
  SDL_Renderer* renderer;
  PaintParts paint;
  CopySubBuffer copy;
  std::optional<DrawList> backFrame;  // what the back buffer holds, if it is known
  Vec2 backSize;                      // the window's size when it was painted
  SDL_Rect viewportShown{};
  std::vector<Rect> areas;  // painted for the next Show
  bool showWhole = false;
  bool swapToShow = false;
  bool lost = false;
};

}  // namespace

std::unique_ptr<Presenter> MakeInPlacePresenter(SDL_Window* window, SDL_Renderer* renderer,
                                                PaintParts paint) {
  const auto copy = CopySubBuffer::Find(window);
  if (!copy) return nullptr;
  return std::make_unique<InPlaceCopy>(window, renderer, std::move(paint), *copy);
}

}  // namespace palvoro::platform
