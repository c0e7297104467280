/*
 * Checks which parts of a picture count as changed between two frames, and that a canvas which
 * repaints by parts ends up with the same pixels as one painted whole. Boxes are turned into draw
 * lists, which are first compared through `ChangedAreas` against points that must or must not be
 * covered. The canvas tests then present such lists one after another, sharing one pseudo-random
 * run of changes and differing only in the kind of canvas they draw on.
 */
#include "platform/damage.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/sdl/offscreen_canvas.h"
#include "support/x_server.h"

namespace palvoro::platform {
namespace {

constexpr Rect kPicture{{0, 0}, {80, 60}};

struct Box {
  Rect place;
  uint8_t shade = 255;
  std::shared_ptr<Texture> texture = {};
  std::optional<Rect> clip = {};
};

// Each box gets a batch of its own with four vertices, so the third box starts at vertex 8; the
// offset is read before the corners are pushed. The shade goes into both red and alpha, so a box
// below 255 lets what is under it show through.
DrawList FrameOf(const std::vector<Box>& boxes) {
  DrawList frame;
  for (const Box& box : boxes) {
    frame.batches.push_back({box.texture, box.clip, frame.vertices.size(), 4});
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      frame.vertices.push_back(
          {box.place.min + box.place.Size() * corner, box.shade, 0, 0, box.shade, corner});
  }
  return frame;
}

bool Covers(const std::vector<Rect>& areas, Vec2 point) {
  return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(point); });
}

TEST(ChangedAreas, CoverWhatChangedAndLittleElse) {
  const auto texture = std::make_shared<Texture>();
  const Box back{{{0, 0}, {80, 60}}, 40};
  const Box left{{{2, 2}, {12, 12}}};
  const Box middle{{{30, 20}, {50, 40}}, 128};
  const Box right{{{66, 46}, {76, 56}}};
  const Box moved{{{5, 2}, {15, 12}}};
  struct Case {
    const char* what;
    std::vector<Box> before, after;
    std::vector<Vec2> changed, unchanged;
  };
  // The points are picked to tell near misses apart. When one box comes while another goes,
  // `middle` slips from index 2 to 1, yet (40,30) must stay uncovered, so comparing boxes by index
  // alone would fail. In the swap, (6,6) lies where the two boxes overlap and only their order
  // differs. In the clip case (42,25) is newly let through, while (40,38) is in the box but
  // outside both clips.
  const Case cases[] = {
      {"nothing changes", {back, left, middle}, {back, left, middle}, {}, {{7, 7}, {40, 30}}},
      {"one moves", {back, left, middle}, {back, moved, middle}, {{3, 3}, {14, 7}}, {{40, 30}, {20, 7}}},
      {"a change at the back and one at the front",
       {back, left, middle, right},
       {back, moved, middle, Box{right.place, 90}},
       {{3, 3}, {70, 50}},
       {{40, 30}}},
      {"one comes while another goes",
       {back, left, middle},
       {back, middle, right},
       {{7, 7}, {70, 50}},
       {{40, 30}, {20, 30}}},
      {"two change places", {back, left, moved}, {back, moved, left}, {{6, 6}}, {{40, 30}}},
      {"a texture changes", {back, middle}, {back, Box{middle.place, 128, texture}}, {{40, 30}}, {{7, 7}}},
      {"a clip changes",
       {back, Box{middle.place, 128, {}, Rect{{30, 20}, {40, 30}}}},
       {back, Box{middle.place, 128, {}, Rect{{30, 20}, {45, 30}}}},
       {{42, 25}},
       {{7, 7}, {40, 38}}},
      {"a fade changes", {back, middle}, {back, Box{middle.place, 127}}, {{31, 21}, {49, 39}}, {{7, 7}}},
      {"off the picture", {back, Box{{{90, 2}, {99, 9}}}}, {back}, {}, {{79, 5}}},
  };
  for (const Case& each : cases) {
    const auto areas = ChangedAreas(FrameOf(each.before), FrameOf(each.after), kPicture);
    for (Vec2 point : each.changed)
      EXPECT_TRUE(Covers(areas, point)) << each.what << " " << point.x << "," << point.y;
    for (Vec2 point : each.unchanged)
      EXPECT_FALSE(Covers(areas, point)) << each.what << " " << point.x << "," << point.y;
    // An area that stays the same when cut to the picture lies wholly inside it.
    for (const Rect& area : areas) EXPECT_EQ(area.Intersection(kPicture), area) << each.what;
  }
}

TEST(ChangedAreas, ManyChangesCountAsAllAndFewAreasAreGiven) {
  std::vector<Box> before, after, scattered;
  for (int i = 0; i < 600; ++i) {
    // Forty boxes to a row and fifteen rows, so box 599 sits at (78,56) and its far corner (80,58)
    // is still inside the picture.
    const Vec2 corner(i % 40 * 2, i / 40 * 4);
    before.push_back({{corner, corner + Vec2(2, 2)}});
    after.push_back({{corner, corner + Vec2(2, 2)}, 9});
    if (i % 7 == 0)
      scattered.push_back(after.back());
    else
      scattered.push_back(before.back());
  }
  EXPECT_EQ(ChangedAreas(FrameOf(before), FrameOf(after), kPicture), std::vector{kPicture});
  // Every seventh box makes 86 changes for at most 12 areas, so changes have to share areas, and
  // still none may be left out.
  const auto areas = ChangedAreas(FrameOf(before), FrameOf(scattered), kPicture);
  EXPECT_LE(areas.size(), 12u);
  for (size_t i = 0; i < before.size(); i += 7) EXPECT_TRUE(Covers(areas, before[i].place.Centre())) << i;
}

// Pictures drift, fade, come, go and change clip, one change a frame; after each frame what `shown` reads
// must be what painting the whole frame gives.
void ExpectPaintingByPartsToShowWholeFrames(Canvas& canvas, Vec2 size, const std::function<Image()>& shown) {
  Image checks{8, 8};
  for (int i = 0; i < 64; ++i) {
    const uint8_t shade = (i + i / 8) % 2 ? 255 : 30;
    checks.pixels.insert(checks.pixels.end(), {shade, shade, 0, 255});
  }
  const auto texture = canvas.CreateTexture(checks);
  // The fixed seed gives the same run of changes each time, so a failing frame number can be
  // reproduced.
  std::mt19937 random(7);
  const auto number = [&](int most) { return static_cast<float>(random() % (most + 1)); };
  std::vector<Box> boxes{{{{0, 0}, size}, 60}};
  for (int i = 0; i < 12; ++i) {
    const Vec2 corner(number(80), number(60));
    boxes.push_back({{corner, corner + Vec2(number(30) + 1, number(30) + 1)},
                     static_cast<uint8_t>(number(255)),
                     i % 3 ? texture : nullptr});
  }
  for (int frame = 0; frame < 40; ++frame) {
    // Box 0, the background, is never picked. The swap below may pick the same box twice, which
    // leaves the frame as it was.
    auto& box = boxes[1 + random() % (boxes.size() - 1)];
    switch (random() % 4) {
      // Moving by fractions of a pixel leaves edges between pixels, where a changed part must be
      // rounded outwards to cover them. A clip set earlier stays where it was.
      case 0: box.place = {box.place.min + Vec2(0.37f, -0.61f), box.place.max + Vec2(0.37f, -0.61f)}; break;
      case 1: box.shade = static_cast<uint8_t>(number(255)); break;
      case 2: box.clip = Rect{box.place.min, box.place.Centre() + Vec2(number(9), 0)}; break;
      default: std::swap(box, boxes[1 + random() % (boxes.size() - 1)]);
    }
    const DrawList list = FrameOf(boxes);
    canvas.Present(list);
    const Image whole = canvas.Capture(list);
    // Two empty pictures would compare equal and prove nothing.
    ASSERT_FALSE(whole.pixels.empty());
    ASSERT_EQ(shown().pixels, whole.pixels) << "frame " << frame;
  }
}

// A canvas without a window keeps what it showed in a picture of its own.
TEST(Canvas, PaintingByPartsShowsWhatAWholeFrameWould) {
  const auto canvas = MakeOffscreenCanvas({96, 72});
  ExpectPaintingByPartsToShowWholeFrames(*canvas, {96, 72}, [&] { return ShownOffscreen(*canvas); });
}

// Under X with Mesa's software renderer a window paints the changed parts straight into its back buffer and
// sends only them to the screen, however the window is shaped around the picture.
TEST(Canvas, AWindowPaintedInPlaceShowsWhatAWholeFrameWould) {
  const XServer server;
  ASSERT_FALSE(server.Number().empty()) << "no X server";
  {
    // Wider than the picture, so that it has bars on either side.
    const auto canvas = MakeWindowCanvas({120, 72}, {96, 72});
    canvas->Present(FrameOf({{{{0, 0}, {96, 72}}, 60}}));
    EXPECT_TRUE(PaintsInPlace(*canvas)) << "Mesa's software renderer can show parts of a window";
    ExpectPaintingByPartsToShowWholeFrames(*canvas, {96, 72}, [&] { return ShownOffscreen(*canvas); });
  }
}

}  // namespace
}  // namespace palvoro::platform
