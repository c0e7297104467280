#include <gtest/gtest.h>

#include "platform/sdl/offscreen_canvas.h"

namespace palvoro::platform {
namespace {

using Pixel = std::array<uint8_t, 4>;

void AddQuad(DrawList& frame, Rect box, Pixel colour, std::shared_ptr<Texture> texture = {},
             std::optional<Rect> clip = {}) {
  frame.batches.push_back({texture, clip, frame.vertices.size(), 4});
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    frame.vertices.push_back(
        {box.min + box.Size() * corner, colour[0], colour[1], colour[2], colour[3], corner});
  }
}

void ExpectColour(const Image& image, int x, int y, std::array<int, 3> rgb) {
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(image.pixels.at(4 * (y * image.width + x) + i), rgb[i], 2) << x << "," << y;
}

TEST(Canvas, BlendsClipsAndSmoothsWhatItShrinks) {
  const auto canvas = MakeOffscreenCanvas({40, 30});
  // One white column in eight: without mipmaps a small copy would sample only black ones.
  Image stripes{64, 64};
  for (int i = 0; i < 64 * 64; ++i) {
    const uint8_t shade = i % 8 == 1 ? 255 : 0;
    stripes.pixels.insert(stripes.pixels.end(), {shade, shade, shade, 255});
  }
  DrawList frame;
  AddQuad(frame, {{0, 0}, {40, 30}}, {200, 0, 0, 255});
  AddQuad(frame, {{0, 0}, {10, 10}}, {0, 0, 128, 128});
  AddQuad(frame, {{10, 0}, {20, 10}}, {0, 100, 0, 0});
  AddQuad(frame, {{0, 10}, {40, 20}}, {0, 255, 0, 255}, {}, Rect{{0, 10}, {10, 15}});
  AddQuad(frame, {{0, 0}, {40, 30}}, {0, 255, 0, 255}, {}, Rect{{20, 20}, {5, 5}});
  AddQuad(frame, {{30, 20}, {34, 24}}, {255, 255, 255, 255}, canvas->CreateTexture(stripes));

  const Image shot = DecodeImage(EncodePng(canvas->Capture(frame))).value();
  ExpectColour(shot, 5, 5, {100, 0, 128});
  ExpectColour(shot, 15, 5, {200, 100, 0});
  ExpectColour(shot, 9, 14, {0, 255, 0});
  ExpectColour(shot, 10, 14, {200, 0, 0});
  ExpectColour(shot, 9, 15, {200, 0, 0});
  ExpectColour(shot, 31, 21, {32, 32, 32});
}

TEST(Images, AnOpaquePictureComesBackAsItWent) {
  Image gradient{7, 3};
  for (int i = 0; i < 7 * 3; ++i) {
    const auto shade = static_cast<uint8_t>(12 * i);
    gradient.pixels.insert(gradient.pixels.end(), {shade, static_cast<uint8_t>(255 - shade), 90, 255});
  }
  const auto decoded = DecodeImage(EncodePng(gradient));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 7);
  EXPECT_EQ(decoded->height, 3);
  EXPECT_EQ(decoded->pixels, gradient.pixels);
}

TEST(Images, DamagedAndAbsurdOnesAreRefused) {
  const auto png = [](int width) { return EncodePng({width, 1, std::vector<uint8_t>(4 * width)}); };
  EXPECT_TRUE(DecodeImage(png(100)));
  // However it breaks off, and promptly.
  const std::string whole = png(100);
  for (size_t length = 0; length < whole.size(); ++length)
    EXPECT_FALSE(DecodeImage(whole.substr(0, length))) << length;
  EXPECT_FALSE(DecodeImage(png(10'000)));
  EXPECT_FALSE(DecodeImage("<svg width='9' height='9'/>"));
  EXPECT_FALSE(DecodeImage("\xFF\xD8\xFF"));
}

}  // namespace
}  // namespace palvoro::platform
