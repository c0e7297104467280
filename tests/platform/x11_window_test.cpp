/*
 * Checks how GLX visuals are read from the flat array of numbers a display lists them in, and
 * which one is picked for the renderer. Listed makes the numbers of one visual and Joined sets
 * several end to end; ReadGlxVisuals turns them into structs, and PlainGlxVisual picks an id from
 * those, or nothing. The lists are made by hand, so these tests need no display.
 */
#include "platform/sdl/x11_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace palvoro {
namespace {

using platform::GlxVisual;
using platform::PlainGlxVisual;
using platform::ReadGlxVisuals;
using ::testing::SizeIs;

// The numbers the X protocol gives these two visual classes.
constexpr uint32_t kTrueColor = 4;
constexpr uint32_t kDirectColor = 5;

// One visual as the display's GLX extension lists it: its fixed properties, then a caveat and samples as
// tagged pairs, then a pair of zeros as padding.
std::vector<uint32_t> Listed(uint32_t id, uint32_t visualClass, uint32_t alpha, uint32_t doubleBuffered,
                             uint32_t depth, uint32_t stencil, uint32_t caveat = 0x8000,
                             uint32_t samples = 0) {
  // Eighteen fixed values come first, then 0x20 with the caveat and 100001 with the samples, then
  // two zeros: 24 in all, which kPerVisual must match.
  return {id, visualClass, 1,     8,       8, 8, alpha, 0,      0,      0,       0, doubleBuffered,
          0,  24 + alpha,  depth, stencil, 0, 0, 0x20,  caveat, 100001, samples, 0, 0};
}

std::vector<uint32_t> Joined(std::initializer_list<std::vector<uint32_t>> visuals) {
  std::vector<uint32_t> all;
  for (const auto& visual : visuals) all.insert(all.end(), visual.begin(), visual.end());
  return all;
}

constexpr size_t kPerVisual = 24;

TEST(GlxVisuals, EachVisualIsReadFromItsPropertiesAndTags) {
  const auto properties =
      Joined({Listed(0x21, kTrueColor, 8, 1, 24, 8), Listed(0x3b8, kTrueColor, 0, 1, 0, 0, 0x8001, 4)});
  const std::vector<GlxVisual> visuals = ReadGlxVisuals(properties, kPerVisual);
  ASSERT_THAT(visuals, SizeIs(2));
  EXPECT_EQ(visuals[0].id, 0x21u);
  EXPECT_EQ(visuals[0].visualClass, kTrueColor);
  EXPECT_TRUE(visuals[0].rgba && visuals[0].doubleBuffered);
  EXPECT_EQ(visuals[0].alpha, 8);
  EXPECT_EQ(visuals[0].depth, 24);
  EXPECT_EQ(visuals[0].stencil, 8);
  EXPECT_FALSE(visuals[0].slow);
  // The caveat 0x8001 marks a visual as slow; the default 0x8000 does not.
  EXPECT_TRUE(visuals[1].slow);
  EXPECT_EQ(visuals[1].samples, 4);

  // A reply cut short, or one with fewer properties than every visual has, gives only whole visuals.
  EXPECT_THAT(ReadGlxVisuals(std::span(properties).first(kPerVisual + 5), kPerVisual), SizeIs(1));
  // One fewer than the eighteen fixed values, so nothing is read, however long the list.
  EXPECT_THAT(ReadGlxVisuals(properties, 17), SizeIs(0));
  EXPECT_THAT(ReadGlxVisuals({}, kPerVisual), SizeIs(0));
}

// The cases fix an order of importance: alpha, single buffering or direct colour rules a visual
// out; being slow or sampled counts against it more than depth and stencil do; among the rest, a
// depth of 16 without stencil beats 24 with 8.
TEST(GlxVisuals, TheRendererGetsPlainDoubleBufferedTrueColourWithNothingExtra) {
  const struct {
    const char* what;
    std::vector<uint32_t> listed;
    std::optional<uint32_t> chosen;
  } cases[] = {
      {"the plain one, wherever it stands",
       Joined({Listed(1, kTrueColor, 8, 1, 24, 8), Listed(2, kTrueColor, 0, 1, 24, 0),
               Listed(3, kTrueColor, 0, 1, 0, 0), Listed(4, kTrueColor, 0, 1, 0, 8)}),
       3},
      {"fewer extra buffers, where none is plain",
       Joined({Listed(1, kTrueColor, 0, 1, 24, 8), Listed(2, kTrueColor, 0, 1, 16, 0)}), 2},
      {"a fast one before one without extras that is slow or sampled",
       Joined({Listed(1, kTrueColor, 0, 1, 0, 0, 0x8001), Listed(2, kTrueColor, 0, 1, 0, 0, 0x8000, 4),
               Listed(3, kTrueColor, 0, 1, 24, 8)}),
       3},
      {"never alpha, single buffering or direct colour",
       Joined({Listed(1, kTrueColor, 8, 1, 0, 0), Listed(2, kTrueColor, 0, 0, 0, 0),
               Listed(3, kDirectColor, 0, 1, 0, 0)}),
       std::nullopt},
      {"no visuals at all", {}, std::nullopt},
  };
  for (const auto& each : cases) {
    const auto visuals = ReadGlxVisuals(each.listed, kPerVisual);
    EXPECT_EQ(PlainGlxVisual(visuals), each.chosen) << each.what;
  }
}

}  // namespace
}  // namespace palvoro
