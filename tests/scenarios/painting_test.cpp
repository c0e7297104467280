#include "engine/engine.h"
#include "platform/device.h"
#include "platform/sdl/offscreen_canvas.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

// How far what a window shows may be from a frame painted whole: this many levels in a channel, and only on
// this share of the pixels. Painting by parts is exact on the renderers tried; this leaves room for others.
constexpr int kMostChannelDifference = 2;
constexpr double kMostDifferingShare = 0.001;

// A window paints again only what changed since the frame it shows, and keeps the rest.
class Painting : public Scenario {
 protected:
  // Runs frames, each presented as a window would, and compares every second one with a whole frame.
  void Watch(int frames, const std::string& what) {
    for (int frame = 0; frame < frames; ++frame) {
      Game().Frame();
      Present(frame % 2 == 0 ? what : std::string());
    }
  }

  void Present(const std::string& what) {
    platform::Canvas& canvas = *Device().canvas;
    const platform::DrawList frame = BuildDrawList();
    canvas.Present(frame);
    if (what.empty()) return;
    const platform::Image shown = platform::ShownOffscreen(canvas);
    const platform::Image whole = canvas.Capture(frame);
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size()) << what;
    int furthest = 0;
    size_t differing = 0;
    for (size_t i = 0; i < whole.pixels.size(); i += 4) {
      int off = 0;
      for (size_t channel = 0; channel < 3; ++channel)
        off = std::max(off, std::abs(shown.pixels[i + channel] - whole.pixels[i + channel]));
      furthest = std::max(furthest, off);
      differing += off > 0;
    }
    EXPECT_LE(furthest, kMostChannelDifference) << what;
    EXPECT_LE(differing, kMostDifferingShare * whole.pixels.size() / 4) << what;
    compared++;
  }

  int compared = 0;
};

TEST_F(Painting, AWindowPaintedByPartsShowsWhatWholeFramesWould) {
  options.size = Vec2(360, 640);
  PrepareSave(30);
  Start();
  WaitForPopup("DayReward");
  Present("the daily gift's first frame");
  Watch(40, "the daily gift's boxes");
  Tap("OnClickGiftOne");
  Present("a box tapped");
  Watch(60, "a box opening");
  ClosePopups();
  Watch(60, "the lobby");

  Tap("OnClickLevel");
  WaitForBoard();
  Watch(30, "a stage");
  std::optional<std::pair<Vec2, Vec2>> run;
  WaitUntil([&] {
    const probe::Board board = probe::CurrentBoard();
    for (const std::string& answer : board.unfound)
      if (board.ready && !run) run = FindWord(board, answer);
    return run.has_value();
  });
  const auto [from, to] = *run;
  Game().Down(from);
  Present("a drag's first tile");
  for (int step = 1; step <= 6; ++step) {
    Game().Move(Lerp(from, to, step / 6.0f));
    Present("a drag");
  }
  Game().Up();
  Watch(90, "a word found and letters falling");
  EXPECT_GT(compared, 140);
}

}  // namespace
}  // namespace palvoro
