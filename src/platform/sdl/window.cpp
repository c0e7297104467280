#include "platform/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <future>

#include "platform/error.h"
#include "platform/null/null_audio.h"
#include "platform/pango/pango_text.h"
#include "platform/sdl/present.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_desktop.h"

namespace palvoro::platform {
namespace {

using Kind = InputEvent::Kind;

constexpr float kDesktopShare = 0.9f;  // leaves room for the title bar
constexpr int kSmallestSide = 160;
constexpr int kUsualRefreshRate = 60;

class SystemClock final : public Clock {
 public:
  double RealSeconds() const override { return SecondsSinceBoot() - start; }
  UtcTime UtcNow() const override {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  }

 private:
  // Unlike the steady clock this counts a laptop's sleep, or the game's day would fall behind.
  static double SecondsSinceBoot() {
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
  }

  double start = SecondsSinceBoot();
};

// "fr_FR" out of "fr_FR.UTF-8@euro".
std::optional<std::string> UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale(value, std::strcspn(value, ".@"));
    if (locale == "C" || locale == "POSIX") break;
    return locale;
  }
  return std::nullopt;
}

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The icon goes to the display whole, as a property of the window, before the window shows: at 512 pixels
// that is 2 MB and some 5 ms. No desktop shows a window's icon anywhere near that big.
constexpr int kIconSide = 256;

Surface LoadIcon(const std::filesystem::path& file) {
  Surface icon(IMG_Load(file.c_str()));
  if (!icon || (icon->w <= kIconSide && icon->h <= kIconSide)) return icon;
  const float scale = static_cast<float>(kIconSide) / std::max(icon->w, icon->h);
  Surface rgba(SDL_ConvertSurfaceFormat(icon.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  Surface small(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(icon->w * scale)),
                                               std::max(1, static_cast<int>(icon->h * scale)), 32,
                                               SDL_PIXELFORMAT_ARGB8888));
  if (!rgba || !small || SDL_SoftStretchLinear(rgba.get(), nullptr, small.get(), nullptr) != 0) return icon;
  return small;
}

// With no display SDL falls back on drawing where nobody can see it.
bool FellBackOffscreen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2 SizeThatFitsDesktop(Vec2 shape) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return shape;
  return shape * (kDesktopShare * std::min(desktop.w / shape.x, desktop.h / shape.y));
}

std::optional<InputEvent> Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{Kind::Pause};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return InputEvent{Kind::Resume};
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent{Kind::Exposed};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Translate(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE) return InputEvent{Kind::Backspace};
  if (event.repeat) return std::nullopt;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return InputEvent{Kind::Back};
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return InputEvent{Kind::Submit};
  if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
    return InputEvent{.kind = Kind::Text,
                      .text = std::string(pasted.get(), std::strcspn(pasted.get(), "\r\n"))};
  }
  return std::nullopt;
}

// A finger needs no case of its own: SDL reports it as the left button too.
std::optional<InputEvent> Translate(const SDL_Event& event, const SdlCanvas& canvas) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp,
                        canvas.ToPicture({event.button.x, event.button.y})};
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return InputEvent{Kind::TouchMove, canvas.ToPicture({event.motion.x, event.motion.y})};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, canvas.ToPicture({event.wheel.mouseX, event.wheel.mouseY}),
                        event.wheel.preciseY};
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN: return Translate(event.key);
    case SDL_WINDOWEVENT: return Translate(event.window);
    case SDL_QUIT: return InputEvent{Kind::Quit};
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(Device& device, const Options& options) {
  // SDL turns these into its quit event, but only if it finds them untouched, and a shell's "&" ignores one.
  for (int quit : {SIGINT, SIGTERM}) std::signal(quit, SIG_DFL);
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");

  // Read while the display starts, which on a software renderer takes a while, and not after it.
  std::future<Surface> icon =
      std::async(std::launch::async, [file = options.icon] { return LoadIcon(file); });
  const SdlSubsystem video(SDL_INIT_VIDEO);
  if (video.started && FellBackOffscreen()) throw DeviceError("There is no display to play on.");
  const Vec2 size = options.size.value_or(SizeThatFitsDesktop(options.shape));
  if (options.pictureSizeKnown)
    options.pictureSizeKnown(
        SdlCanvas::PictureSizeIn({std::lround(size.x), std::lround(size.y)}, options.shape));
  auto opened = std::make_unique<SdlCanvas>(options.title, size, options.shape, options.opening);
  canvas = opened.get();
  device.canvas = std::move(opened);

  SDL_Window* window = canvas->Window();
  SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  if (const Surface loaded = icon.get()) SDL_SetWindowIcon(window, loaded.get());

  device.locale = UserLocale().value_or(device.locale);
  device.clock = std::make_unique<SystemClock>();
  device.text = MakePangoText(device.paths.assets / "fonts");
  device.desktop = MakeSdlDesktop(options.title);
  device.audio = OpenSdlAudio();
  if (!device.audio) device.audio = MakeNullAudio(*device.clock);
}

std::vector<InputEvent> Window::TakeEvents(double waitSeconds) {
  std::vector<InputEvent> events;
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const auto input = Translate(event, *canvas);
    if (input) events.push_back(*input);
    // The canvas hears of it too and sends the whole picture the next time; this makes sure that there is
    // a next time even if nothing changes.
    if (LosesPicture(event) && (!input || input->kind != Kind::Exposed)) events.push_back({Kind::Exposed});
  }
  return events;
}

double Window::RefreshSeconds() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(canvas->Window()), &mode);
  return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace palvoro::platform
