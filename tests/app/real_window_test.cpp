// The game as a player runs it, in a window on an X server without a compositor, read back from the server
// after another window has passed over it and after an unmap and a map: what the server did not keep, the
// game must paint again, although on the terms screen only a little moves.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "support/x_server.h"

namespace palvoro {
namespace {

namespace fs = std::filesystem;

constexpr unsigned long kCoverColour = 0xFF00FF;
constexpr auto kPatience = std::chrono::seconds(60);

class RealWindow : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server.Number().empty()) << "no X server";
    x = XOpenDisplay((":" + server.Number()).c_str());
    ASSERT_NE(x, nullptr);
    fs::create_directories(folder);
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "palvoro";
    ASSERT_EQ(
        std::system(fmt::format("cd '{0}' || exit 1; DISPLAY=:{1} PALVORO_PRESENT={2} PALVORO_LOG=debug "
                                "SDL_AUDIODRIVER=none XDG_CONFIG_HOME='{0}' XDG_DATA_HOME='{0}' "
                                "'{3}' --data-dir data --size 360x640 >/dev/null 2>log & echo $! >game",
                                folder.string(), server.Number(), GetParam(), game.string())
                        .c_str()),
        0);
  }

  void TearDown() override {
    // Waits for the game to have ended before its folder goes.
    std::system(
        fmt::format("game=$(cat '{}/game'); kill $game; while kill -0 $game 2>/dev/null; do sleep 0.05; done",
                    folder.string())
            .c_str());
    if (x) XCloseDisplay(x);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Waits for the log to say that the terms can be agreed to, and for the game's window.
  bool WaitForTheTerms() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      const std::string log = platform::ReadFile(folder / "log").value_or("");
      if (log.find("OnClickAgreeAll") != std::string::npos && (window = GameWindow())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The mapped window of the root's children that is the game's size.
  ::Window GameWindow() {
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable &&
          attributes.c_class == InputOutput && attributes.width == 360 && attributes.height == 640)
        found = children[i];
    }
    XFree(children);
    return found;
  }

  // Gives the game time for a few frames, and counts the window's pixels that are black or the cover's.
  void ExpectNothingLost(const std::string& after) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    XImage* image = XGetImage(x, window, 0, 0, 360, 640, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr) << after;
    size_t black = 0, covered = 0;
    for (int row = 0; row < 640; ++row)
      for (int column = 0; column < 360; ++column) {
        const unsigned long pixel = XGetPixel(image, column, row) & 0xFFFFFF;
        black += pixel == 0;
        covered += pixel == kCoverColour;
      }
    XDestroyImage(image);
    EXPECT_EQ(black, 0u) << after;
    EXPECT_EQ(covered, 0u) << after;
  }

  XServer server{"800x800x24"};
  const fs::path folder = fs::temp_directory_path() / fmt::format("palvoro-real-window-{}", getpid());
  Display* x = nullptr;
  ::Window window = 0;
};

TEST_P(RealWindow, PaintsAgainWhatACoverOrAnUnmapTookAway) {
  ASSERT_TRUE(WaitForTheTerms());
  ExpectNothingLost("the terms shown");

  XWindowAttributes placed;
  ASSERT_TRUE(XGetWindowAttributes(x, window, &placed));
  XSetWindowAttributes plain{};
  plain.override_redirect = True;
  plain.background_pixel = kCoverColour;
  const ::Window cover =
      XCreateWindow(x, DefaultRootWindow(x), placed.x + 40, placed.y + 100, 250, 300, 0, CopyFromParent,
                    InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &plain);
  XMapRaised(x, cover);
  XSync(x, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  XDestroyWindow(x, cover);
  XSync(x, False);
  ExpectNothingLost("a window that covered part of it went");

  XUnmapWindow(x, window);
  XSync(x, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  XMapWindow(x, window);
  XSync(x, False);
  ExpectNothingLost("an unmap and a map");
}

INSTANTIATE_TEST_SUITE_P(EachPath, RealWindow, testing::Values("copy", "whole"));

}  // namespace
}  // namespace palvoro
