#include "platform/shrink.h"

#include <gtest/gtest.h>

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

TEST(ShrinkTest, ASizeThatIsNotSmallerLeavesThePicture) {
  const Image image = Grey(2, 2, {1, 2, 3, 4});
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{2, 2}, {3, 1}, {0, 1}, {1, -1}})
    EXPECT_EQ(ShrinkImage(image, width, height).pixels, image.pixels) << width << "x" << height;
  const Image broken{4, 4, std::vector<uint8_t>(3)};
  EXPECT_EQ(ShrinkImage(broken, 2, 2).pixels.size(), 3u);
}

}  // namespace
}  // namespace palvoro
