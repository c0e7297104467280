#include "platform/shrink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace palvoro {
namespace {

using platform::Image;
using platform::ShrinkImage;

// One channel's values, repeated in all four.
Image Grey(int width, int height, std::vector<uint8_t> values) {
  Image image{width, height, {}};
  for (uint8_t value : values) image.pixels.insert(image.pixels.end(), 4, value);
  return image;
}

std::vector<uint8_t> FirstChannel(const Image& image) {
  std::vector<uint8_t> values;
  for (size_t i = 0; i < image.pixels.size(); i += 4) values.push_back(image.pixels[i]);
  return values;
}

TEST(ShrinkTest, EachPixelAveragesWhatItCovers) {
  // Two thirds, as the art shrinks in the usual window: the middle pixel is shared a third to each side.
  EXPECT_EQ(FirstChannel(ShrinkImage(Grey(3, 1, {0, 90, 180}), 2, 1)), (std::vector<uint8_t>{30, 150}));
  EXPECT_EQ(FirstChannel(ShrinkImage(Grey(2, 2, {0, 255, 255, 0}), 1, 1)), std::vector<uint8_t>{128});
  EXPECT_EQ(FirstChannel(ShrinkImage(Grey(4, 2, {10, 20, 30, 40, 50, 60, 70, 80}), 2, 1)),
            (std::vector<uint8_t>{35, 55}));
}

TEST(ShrinkTest, AFlatPictureStaysFlatAtAnySize) {
  for (const auto& [from, to] : std::vector<std::pair<Vec2, Vec2>>{
           {{1080, 2340}, {720, 1560}}, {{7, 5}, {3, 2}}, {{5, 1}, {1, 1}}, {{255, 3}, {254, 3}}}) {
    Image image{int(from.x), int(from.y), {}};
    for (int i = 0; i < image.width * image.height; ++i)
      image.pixels.insert(image.pixels.end(), {255, 7, 0, 255});
    const Image shrunk = ShrinkImage(image, int(to.x), int(to.y));
    ASSERT_EQ(shrunk.width, int(to.x));
    ASSERT_EQ(shrunk.height, int(to.y));
    ASSERT_EQ(shrunk.pixels.size(), 4u * shrunk.width * shrunk.height);
    for (size_t i = 0; i < shrunk.pixels.size(); i += 4)
      ASSERT_EQ(
          (std::array{shrunk.pixels[i], shrunk.pixels[i + 1], shrunk.pixels[i + 2], shrunk.pixels[i + 3]}),
          (std::array<uint8_t, 4>{255, 7, 0, 255}))
          << from.x << "x" << from.y << " at " << i / 4;
  }
}

TEST(ShrinkTest, NothingAppearsWhereThePictureIsEmpty) {
  // A transparent picture with one partly white row, which falls exactly on a border of the result: the row
  // above that border covers none of it, and stays transparent.
  Image picture{92, 92, std::vector<uint8_t>(4 * 92 * 92)};
  std::fill_n(&picture.pixels[4 * (92 * 46 + 20)], 4 * 52, 255);
  const Image shrunk = ShrinkImage(picture, 42, 42);
  const auto at = [&](int x, int y) {
    return std::vector<uint8_t>(&shrunk.pixels[4 * (42 * y + x)], &shrunk.pixels[4 * (42 * y + x) + 4]);
  };
  for (int x = 0; x < 42; ++x) ASSERT_THAT(at(x, 20), testing::Each(0)) << x;
  EXPECT_THAT(at(20, 21), testing::Each(testing::Gt(100)));

  // The same for many pairs of sizes, in either direction: a line of lone bright pixels, far enough apart
  // that each is the only one under a pixel, down the middle of three, which are shrunk to two so that each
  // result pixel takes a part of the line. None may be brighter than the brightest of what it covers.
  for (int from = 2; from <= 128; ++from)
    for (int to = 1; to < from; ++to) {
      const int apart = from / to + 3;
      for (int offset = 0; offset < apart; ++offset) {
        std::vector<uint8_t> line(from);
        for (int i = offset; i < from; i += apart) line[i] = 255;
        Image across{from, 3, std::vector<uint8_t>(4 * 3 * from)};
        Image down{3, from, std::vector<uint8_t>(4 * 3 * from)};
        for (int i = 0; i < from; ++i) {
          std::fill_n(&across.pixels[4 * (from + i)], 4, line[i]);
          std::fill_n(&down.pixels[4 * (3 * i + 1)], 4, line[i]);
        }
        across = ShrinkImage(std::move(across), to, 2);
        down = ShrinkImage(std::move(down), 2, to);
        for (int i = 0; i < to; ++i) {
          // The source pixels that the result's pixel i touches, from i * from / to up to (i + 1) * from /
          // to.
          const int most =
              *std::max_element(line.begin() + i * from / to, line.begin() + ((i + 1) * from + to - 1) / to);
          for (int side = 0; side < 2; ++side)
            for (const uint8_t value : {across.pixels[4 * (to * side + i)], down.pixels[4 * (2 * i + side)]})
              ASSERT_LE(value, most) << from << " to " << to << ", offset " << offset << ", pixel " << i;
        }
      }
    }
}

TEST(ShrinkTest, ASizeThatIsNotSmallerLeavesThePicture) {
  const Image image = Grey(2, 2, {1, 2, 3, 4});
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{2, 2}, {3, 1}, {0, 1}, {1, -1}})
    EXPECT_EQ(ShrinkImage(image, width, height).pixels, image.pixels) << width << "x" << height;
  const Image broken{4, 4, std::vector<uint8_t>(3)};
  EXPECT_EQ(ShrinkImage(broken, 2, 2).pixels.size(), 3u);
}

}  // namespace
}  // namespace palvoro
