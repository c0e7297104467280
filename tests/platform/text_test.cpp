/*
 * Renders and measures text with the device's real fonts, then compares the two. Ink finds where a
 * colour was drawn, relative to the measured box, so a test can check positions against the layout
 * without stored pictures. The last test scans the image itself, since it also varies the density.
 */
#include <gtest/gtest.h>

#include "support/test_device.h"

namespace palvoro::platform {
namespace {

class TextShaping : public testing::Test {
 protected:
  // A wrapWidth of 0 leaves the text unwrapped.
  static TextBlock Block(std::string text, std::string language = "en", float wrapWidth = 0) {
    return {.runs = {{text, kWhite}}, .fontSize = 40, .wrapWidth = wrapWidth, .language = language};
  }

  // Where the pixels of exactly this colour lie, from the top left of the measured box.
  Rect Ink(const TextBlock& block, std::array<uint8_t, 4> colour = {255, 255, 255, 255}) {
    const auto [image, origin] = device.text->Render(block, 1);
    // Starts inside out, so that the first matching pixel sets all four sides. If no pixel
    // matches, it stays that way.
    Rect ink{{1e6, 1e6}, {-1e6, -1e6}};
    for (int i = 0; i < image.width * image.height; ++i) {
      const Vec2 pixel = Vec2(i % image.width, i / image.width) - origin;
      // Only exact matches count, so blended pixels at the edges of letters are left out.
      if (std::equal(colour.begin(), colour.end(), &image.pixels[4 * i]))
        ink = ink.Union({pixel, pixel + Vec2(1, 1)});
    }
    return ink;
  }

  Device device = MakeTestDevice();
};

TEST_F(TextShaping, EveryScriptHasItsGlyphsAndSitsInTheMiddleOfItsLine) {
  const std::pair<const char*, const char*> samples[] = {
      {"en", "HELLO"},   {"ru", "ПРИВЕТ"},  {"ko", "한글똠"}, {"ja", "日本語かな"},
      {"zh-CN", "简体"}, {"zh-TW", "繁體"}, {"th", "ภาษา"}};
  for (const auto& [language, text] : samples) {
    const TextMetrics metrics = device.text->Measure(Block(text, language));
    EXPECT_EQ(metrics.missingGlyphs, 0) << language;
    // At font size 40 a line is 50 high in each script, so the ink should centre near 25.
    EXPECT_EQ(metrics.size.y, 50) << language;
    EXPECT_NEAR(Ink(Block(text, language)).Centre().y, 25, 3) << language;
  }
  EXPECT_EQ(device.text->Measure(Block("Tiếng Việt œ ß ñ 한 日 ไ")).missingGlyphs, 0);
  EXPECT_EQ(device.text->Measure(Block("\U00010348")).missingGlyphs, 1);
}

TEST_F(TextShaping, LinesBreakBetweenWordsByEachScriptsRules) {
  // At a width of 45, words wider than that stay whole, while Chinese characters, about 40 wide
  // each, take a line apiece. Thai has no spaces here, so its three words must be found by other
  // means. Empty text still counts as one line.
  const std::tuple<const char*, const char*, int> cases[] = {{"en", "unbreakable words", 2},
                                                             {"ko", "안녕하세요 반갑습니다", 2},
                                                             {"zh-CN", "简体中", 3},
                                                             {"th", "ฉันรักคุณ", 3},
                                                             {"en", "a\n\nb", 3},
                                                             {"en", "", 1},
                                                             {"en", "\xFF", 1}};
  for (const auto& [language, text, lines] : cases) {
    EXPECT_EQ(device.text->Measure(Block(text, language, 45)).lines, lines) << text;
  }
  // Once wrapped, the space at the break adds nothing to the width.
  EXPECT_EQ(device.text->Measure(Block("words words", "en", 150)).size.x,
            device.text->Measure(Block("words")).size.x);
}

TEST_F(TextShaping, RunsKeepTheirColoursAndTheOutlineIsNotCutOff) {
  TextBlock block = Block("HH");
  block.runs.push_back({"HH", Color::Rgb(0xFF0000)});
  block.outlineWidth = 12;
  const Rect white = Ink(block);
  const Rect red = Ink(block, {255, 0, 0, 255});
  // The outline reaches 12 beyond the letters, outside the measured box on the left, so the image
  // must be larger than that box and origin must account for it.
  const Rect outline = Ink(block, {0, 0, 0, 255});
  EXPECT_LT(white.max.x, red.min.x);
  EXPECT_NEAR(outline.min.x, white.min.x - 12, 1);
  EXPECT_NEAR(outline.max.x, red.max.x + 12, 1);
  EXPECT_NEAR(outline.min.y, white.min.y - 12, 1);
}

// Outlines are traced at one size and scaled to each: every letter of a long line must still be drawn, where
// its measure puts it, at any size and density.
TEST_F(TextShaping, ALongLineIsDrawnToItsEndAtEverySize) {
  const std::pair<const char*, std::string> lines[] = {
      {"en", "HIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHI"},
      {"ko", "한글한글한글한글한글한글한글한글한글한글한글한글한글한글한글"}};
  for (const float fontSize : {12.0f, 40.0f, 90.0f}) {
    for (const auto& [language, text] : lines) {
      for (const float density : {0.5f, 1.0f, 2.5f}) {
        TextBlock block = Block(text, language);
        block.fontSize = fontSize;
        const auto [image, origin] = device.text->Render(block, density);
        float left = 1e6, right = -1e6;  // of the pixels at least half covered
        for (int i = 0; i < image.width * image.height; ++i) {
          if (image.pixels[4 * i + 3] < 128) continue;
          left = std::min(left, i % image.width - origin.x);
          right = std::max(right, i % image.width + 1 - origin.x);
        }
        // Measure knows nothing of density, while the image is in pixels, so the width is scaled
        // before comparing.
        const float width = device.text->Measure(block).size.x * density;
        // For size 40 at density 2.5 this allows 0.1 * 40 * 2.5 + 2 = 12 pixels.
        const float slack = 0.1f * fontSize * density + 2;  // the side bearings of H
        EXPECT_NEAR(left, 0, slack) << language << " " << fontSize << " at " << density;
        EXPECT_NEAR(right, width, slack) << language << " " << fontSize << " at " << density;
      }
    }
  }
}

}  // namespace
}  // namespace palvoro::platform
