// What the game's window shows on an X server without a compositor, read from the server itself, after what
// a desktop does to a window: another window passing over it, an unmap and a map, a resize and back. Xvfb
// keeps no window's contents for it, so whatever the game does not send again stays lost.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/present.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/sdl/x11_window.h"
#include "support/x_server.h"

namespace palvoro::platform {
namespace {

TEST(PresentPath, TheInPlaceCopyOnlyOnASoftwareRendererUnlessForced) {
  const struct {
    std::string_view renderer;
    bool canCopy;
    std::string_view forced;
    PresentPath path;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true, "", PresentPath::InPlace},
      {"softpipe", true, "", PresentPath::InPlace},
      {"swrast", true, "", PresentPath::InPlace},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true, "", PresentPath::InPlace},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", true, "", PresentPath::Whole},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, "", PresentPath::Whole},
      {"", true, "", PresentPath::Whole},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", false, "", PresentPath::Whole},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true, "whole", PresentPath::Whole},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, "copy", PresentPath::InPlace},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, "copy", PresentPath::Whole},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, "Copy", PresentPath::Whole},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true, "both", PresentPath::InPlace},
  };
  for (const auto& each : cases)
    EXPECT_EQ(ChoosePresentPath(each.renderer, each.canCopy, each.forced), each.path)
        << each.renderer << ", " << each.canCopy << ", \"" << each.forced << '"';
}

// As the screenshot comparisons allow: this many levels in a channel, on this share of the pixels.
constexpr int kMostChannelDifference = 2;
constexpr double kMostDifferingShare = 0.001;

constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 200;
constexpr Vec2 kShape{160, 200};  // so that there are bars on either side
constexpr unsigned long kCoverColour = 0xFF00FF;

struct Box {
  Rect place;
  uint8_t red, green, blue;
};

// Xlib ends the process on an error that the display reports, unless someone takes it: a window resized
// while its opening picture is sent, or gone, must cost that picture only.
TEST(OpeningPicture, AWindowThatRefusesItCostsThePictureOnly) {
  const XServer server;
  ASSERT_FALSE(server.Number().empty()) << "no X server";
  setenv("DISPLAY", (":" + server.Number()).c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  const SdlSubsystem video(SDL_INIT_VIDEO);
  ASSERT_TRUE(video.started) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 48, 0);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(SDL_GetWindowSurface(window), nullptr);
  EXPECT_TRUE(SendX11WindowSurface(window));

  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &system));
  Display* other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  XDestroyWindow(other, system.info.x11.window);
  XSync(other, False);
  XCloseDisplay(other);
  EXPECT_FALSE(SendX11WindowSurface(window));
  // SDL ends the X window that is already gone, which the display refuses in its turn.
  const auto earlier = XSetErrorHandler(+[](Display*, XErrorEvent*) { return 0; });
  SDL_DestroyWindow(window);
  XSync(system.info.x11.display, False);
  XSetErrorHandler(earlier);
}

class PresentedWindow : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { server = new XServer(); }
  static void TearDownTestSuite() { delete std::exchange(server, nullptr); }

  void SetUp() override {
    ASSERT_FALSE(server->Number().empty()) << "no X server";
    setenv("DISPLAY", (":" + server->Number()).c_str(), 1);
    setenv(kPresentPathVariable, GetParam(), 1);
    other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    canvas = MakeWindowCanvas({kWindowWidth, kWindowHeight}, kShape);
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(WindowOf(*canvas), &system));
    ours = system.info.x11.display;
    window = system.info.x11.window;
    Image checks{8, 8};
    for (int i = 0; i < 64; ++i) {
      const uint8_t shade = (i + i / 8) % 2 ? 250 : 40;
      checks.pixels.insert(checks.pixels.end(), {shade, 90, shade, 255});
    }
    texture = canvas->CreateTexture(checks);
  }

  void TearDown() override {
    canvas.reset();
    if (other) XCloseDisplay(other);
    unsetenv(kPresentPathVariable);
  }

  // What the game's loop does: it hears what happened to the window, and presents a frame in which
  // something has moved, as in a lobby where a logo bobs.
  void PresentNext() {
    Settle();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    ++frames;
    const Vec2 size = canvas->Size();
    const float step = static_cast<float>(frames % 20);
    const std::vector<Box> boxes{{{{0, 0}, size}, 250, 220, 150},
                                 {{{10, 10}, {60, 50}}, 40, 160, 70},
                                 {{{size.x - 50, size.y - 60}, {size.x - 10, size.y - 10}}, 200, 60, 60},
                                 {{{20 + step * 3, 90}, {50 + step * 3, 120}}, 30, 80, 200}};
    frame = {};
    for (const Box& box : boxes) {
      frame.batches.push_back({&box == &boxes[2] ? texture : nullptr, {}, frame.vertices.size(), 4});
      for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        frame.vertices.push_back(
            {box.place.min + box.place.Size() * corner, box.red, box.green, box.blue, 255, corner});
    }
    canvas->Present(frame);
    XSync(ours, False);
  }

  // Lets each connection's requests reach the server, and the events they cause reach SDL.
  void Settle() {
    XSync(other, False);
    XSync(ours, False);
    SDL_PumpEvents();
  }

  // Compares the window, as the server holds it, with the bars and the last frame painted whole.
  void ExpectWindowShowsTheFrame(const std::string& after) {
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(other, window, &attributes)) << after;
    const Image picture = canvas->Capture(frame);
    ASSERT_FALSE(picture.pixels.empty()) << after;
    const int left = (attributes.width - picture.width) / 2;
    const int top = (attributes.height - picture.height) / 2;
    XImage* read = XGetImage(other, window, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    ASSERT_NE(read, nullptr) << after;
    size_t differing = 0, black = 0, covered = 0;
    int furthest = 0;
    for (int y = 0; y < attributes.height; ++y)
      for (int x = 0; x < attributes.width; ++x) {
        const unsigned long pixel = XGetPixel(read, x, y);
        const int shown[] = {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                             static_cast<int>(pixel & 0xFF)};
        int wanted[] = {kBarColour.r, kBarColour.g, kBarColour.b};
        const int px = x - left, py = y - top;
        if (px >= 0 && py >= 0 && px < picture.width && py < picture.height)
          for (int c = 0; c < 3; ++c) wanted[c] = picture.pixels[4u * (py * picture.width + px) + c];
        int off = 0;
        for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(shown[c] - wanted[c]));
        furthest = std::max(furthest, off);
        differing += off > 0;
        black += (pixel & 0xFFFFFF) == 0;
        covered += (pixel & 0xFFFFFF) == kCoverColour;
      }
    XDestroyImage(read);
    const size_t pixels = static_cast<size_t>(attributes.width) * attributes.height;
    EXPECT_LE(furthest, kMostChannelDifference) << after;
    EXPECT_LE(differing, kMostDifferingShare * pixels)
        << after << ": " << differing << " of " << pixels << " differ, " << black << " black, " << covered
        << " left by the window that covered it";
  }

  static inline XServer* server = nullptr;
  Display* other = nullptr;  // another client's connection, as a desktop's would be
  Display* ours = nullptr;   // the game's
  ::Window window = 0;
  std::unique_ptr<Canvas> canvas;
  std::shared_ptr<Texture> texture;
  DrawList frame;
  int frames = 0;
};

TEST_P(PresentedWindow, ShowsTheWholePictureAfterWhatADesktopDoesToIt) {
  for (int i = 0; i < 5; ++i) PresentNext();
  EXPECT_EQ(PaintsInPlace(*canvas), std::string_view(GetParam()) == "copy");
  ExpectWindowShowsTheFrame("ordinary presents");

  // A window of another program passes over a corner of it while the game goes on.
  XSetWindowAttributes plain{};
  plain.override_redirect = True;
  plain.background_pixel = kCoverColour;
  const ::Window cover = XCreateWindow(other, DefaultRootWindow(other), 0, 0, 150, 120, 0, CopyFromParent,
                                       InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &plain);
  XMapRaised(other, cover);
  PresentNext();
  PresentNext();
  XDestroyWindow(other, cover);
  PresentNext();
  ExpectWindowShowsTheFrame("a window that covered part of it went");

  XUnmapWindow(other, window);
  Settle();
  XMapWindow(other, window);
  PresentNext();
  ExpectWindowShowsTheFrame("an unmap and a map");

  XResizeWindow(other, window, kWindowWidth + 1, kWindowHeight);
  PresentNext();
  ExpectWindowShowsTheFrame("a resize");
  PresentNext();
  ExpectWindowShowsTheFrame("a frame after the resize");
  XResizeWindow(other, window, kWindowWidth, kWindowHeight);
  PresentNext();
  PresentNext();
  ExpectWindowShowsTheFrame("a resize back");
  // Back at its size, the window is painted by parts again where it was before.
  EXPECT_EQ(PaintsInPlace(*canvas), std::string_view(GetParam()) == "copy");
  for (int i = 0; i < 3; ++i) PresentNext();
  ExpectWindowShowsTheFrame("frames after the resize back");
}

INSTANTIATE_TEST_SUITE_P(EachPath, PresentedWindow, testing::Values("copy", "whole"));

}  // namespace
}  // namespace palvoro::platform
