#include "platform/visible_part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/offscreen_canvas.h"

namespace palvoro::platform {
namespace {

// A clear picture with an opaque white square from `from` up to `to` in both directions.
Image Square(int size, int from, int to) {
  Image image{size, size, std::vector<uint8_t>(4u * size * size)};
  for (int y = from; y < to; ++y) std::fill_n(&image.pixels[4u * (size * y + from)], 4 * (to - from), 255);
  return image;
}

// A quad of the whole picture, turned by `degrees` about `centre`, listed as the painter lists them.
std::array<Vertex, 4> Turned(Vec2 centre, Vec2 size, float degrees, Rect uv = {{0, 0}, {1, 1}}) {
  const float turn = degrees * 3.14159265f / 180;
  const auto place = [&](Vec2 offset) {
    return centre + Vec2(offset.x * std::cos(turn) - offset.y * std::sin(turn),
                         offset.x * std::sin(turn) + offset.y * std::cos(turn));
  };
  const Vec2 half = size / 2;
  return {Vertex{place({-half.x, -half.y}), 255, 255, 255, 255, uv.min},
          Vertex{place({half.x, -half.y}), 255, 255, 255, 255, {uv.max.x, uv.min.y}},
          Vertex{place({half.x, half.y}), 255, 255, 255, 255, uv.max},
          Vertex{place({-half.x, half.y}), 255, 255, 255, 255, {uv.min.x, uv.max.y}}};
}

TEST(VisiblePart, APictureIsPaintedWhereAnyOfItsBytesIsNotZero) {
  EXPECT_TRUE(PaintedPart(Square(8, 0, 0)).Empty());
  EXPECT_EQ(PaintedPart(Square(8, 0, 8)), (Rect{{0, 0}, {1, 1}}));
  EXPECT_EQ(PaintedPart(Square(8, 2, 6)), (Rect{{0.25f, 0.25f}, {0.75f, 0.75f}}));
  // Light that is added, with no alpha, counts too.
  Image glow = Square(8, 0, 0);
  glow.pixels[4 * (8 * 1 + 6) + 1] = 9;
  EXPECT_EQ(PaintedPart(glow), (Rect{{0.75f, 0.125f}, {0.875f, 0.25f}}));
  EXPECT_TRUE(PaintedPart(Image{4, 4, std::vector<uint8_t>(3)}).Empty());
}

TEST(VisiblePart, AQuadIsCutToItsPaintedPartWithAMarginAndMapsItsPictureAsBefore) {
  const Rect painted{{0.4f, 0.25f}, {0.6f, 0.5f}};
  for (const float degrees : {0.0f, 30.0f, 90.0f, 180.0f}) {
    for (const Rect uv : {Rect{{0, 0}, {1, 1}}, Rect{{1, 0}, {0, 1}}}) {
      auto quad = Turned({300, 300}, {200, 100}, degrees, uv);
      const auto whole = quad;
      CutToPaintedPart(quad, painted, {100, 100});
      // Each new corner lies where the whole quad showed that place of the picture.
      const Vec2 along = whole[1].position - whole[0].position,
                 across = whole[3].position - whole[0].position;
      for (const Vertex& corner : quad) {
        const float s = (corner.uv.x - uv.min.x) / (uv.max.x - uv.min.x);
        const float t = (corner.uv.y - uv.min.y) / (uv.max.y - uv.min.y);
        const Vec2 expected = whole[0].position + along * s + across * t;
        EXPECT_NEAR(corner.position.x, expected.x, 0.01f) << degrees;
        EXPECT_NEAR(corner.position.y, expected.y, 0.01f) << degrees;
      }
      // Drawn twice as wide and as high as it is, the margin follows the larger scale, a texel a pixel: six
      // texels, 0.06 of the picture.
      const Rect kept{Vec2(std::min(quad[0].uv.x, quad[2].uv.x), std::min(quad[0].uv.y, quad[2].uv.y)),
                      Vec2(std::max(quad[0].uv.x, quad[2].uv.x), std::max(quad[0].uv.y, quad[2].uv.y))};
      EXPECT_NEAR(kept.min.x, 0.34f, 1e-4f);
      EXPECT_NEAR(kept.max.x, 0.66f, 1e-4f);
      EXPECT_NEAR(kept.min.y, 0.19f, 1e-4f);
      EXPECT_NEAR(kept.max.y, 0.56f, 1e-4f);
    }
  }

  // Drawn smaller, the margin grows with the scale, for the smaller copies.
  auto small = Turned({50, 50}, {20, 20}, 0);
  CutToPaintedPart(small, painted, {100, 100});
  EXPECT_NEAR(small[0].uv.x, 0.4f - 6 * 5 / 100.0f, 1e-4f);

  // A picture that is clear all over paints nothing; a quad that is no parallelogram, or is shaded from
  // corner to corner, is left as it is.
  auto clear = Turned({50, 50}, {20, 20}, 10);
  CutToPaintedPart(clear, Rect{}, {100, 100});
  for (const Vertex& corner : clear) EXPECT_EQ(corner.position, clear[0].position);
  auto bent = Turned({50, 50}, {20, 20}, 0);
  bent[2].position.x += 3;
  auto shaded = Turned({50, 50}, {20, 20}, 0);
  shaded[2].r = 0;
  for (auto quad : {bent, shaded}) {
    const auto before = quad;
    CutToPaintedPart(quad, painted, {100, 100});
    EXPECT_EQ(quad, before);
  }
}

// The same frame painted with the quads cut and whole: a faint texel in two corners of the second picture
// keeps its quads whole, and changes no pixel by more than a level.
TEST(VisiblePart, ACutQuadPaintsWhatTheWholeOneDid) {
  const auto canvas = MakeOffscreenCanvas({240, 240});
  const Image square = Square(96, 30, 66);
  Image marked = square;
  std::fill_n(marked.pixels.begin(), 4, 1);
  std::fill_n(marked.pixels.end() - 4, 4, 1);
  ASSERT_EQ(PaintedPart(marked), (Rect{{0, 0}, {1, 1}}));
  const auto cut = canvas->CreateTexture(square);
  const auto whole = canvas->CreateTexture(marked);
  // At full size, enlarged, turned, and small enough for the smaller copies of the picture.
  const std::vector<std::array<Vertex, 4>> quads = {
      Turned({60, 60}, {96, 96}, 0), Turned({170, 60}, {130, 150}, 25), Turned({60, 170}, {30, 34}, 0),
      Turned({170, 170}, {20, 20}, -40), Turned({120, 120}, {12, 12}, 90)};
  const auto frameOf = [&](const std::shared_ptr<Texture>& texture) {
    DrawList frame;
    frame.vertices.push_back({{0, 0}, 30, 60, 90, 255, {}});
    frame.vertices.push_back({{240, 0}, 30, 60, 90, 255, {}});
    frame.vertices.push_back({{240, 240}, 30, 60, 90, 255, {}});
    frame.vertices.push_back({{0, 240}, 30, 60, 90, 255, {}});
    frame.batches.push_back({nullptr, std::nullopt, 0, 4});
    frame.batches.push_back({texture, std::nullopt, 4, 4 * quads.size()});
    for (const auto& quad : quads) frame.vertices.insert(frame.vertices.end(), quad.begin(), quad.end());
    return frame;
  };
  const Image cutShot = canvas->Capture(frameOf(cut));
  const Image wholeShot = canvas->Capture(frameOf(whole));
  if (cutShot.pixels.empty()) GTEST_SKIP() << "no OpenGL";
  ASSERT_EQ(cutShot.pixels.size(), wholeShot.pixels.size());
  int painted = 0;
  for (size_t i = 0; i < cutShot.pixels.size(); ++i) {
    ASSERT_LE(std::abs(cutShot.pixels[i] - wholeShot.pixels[i]), 1)
        << "pixel " << i / 4 % 240 << ", " << i / 4 / 240;
    painted += i % 4 == 0 && cutShot.pixels[i] > 100;
  }
  EXPECT_GT(painted, 1000);
}

}  // namespace
}  // namespace palvoro::platform
