// Shapes and draws text in every interface language, with font fallback and each script's line breaks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace palvoro {

enum class FontWeight { Bold, ExtraBold, Black };
enum class TextAlign { Left, Centre, Right };

namespace platform {

// A stretch of text in one colour. Its alpha also fades its outline.
struct TextRun {
  std::string text;
  Color color;

  bool operator==(const TextRun&) const = default;
};

// Lengths are in interface units, and layout does not depend on the scale it is later drawn at.
struct TextBlock {
  std::vector<TextRun> runs;
  float fontSize = 30;  // the em
  FontWeight weight = FontWeight::ExtraBold;
  TextAlign align = TextAlign::Centre;  // of the lines among each other
  float wrapWidth = 0;                  // 0: lines break only at "\n". A word is never split
  float lineSpacing = 0;                // added between lines, which are 1.25 em high in every script
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  std::string language;  // such as "ja" or "zh-TW": chooses among the forms of Chinese characters

  bool operator==(const TextBlock&) const = default;
};

struct TextMetrics {
  Vec2 size;  // the widest line by the height of all lines, without the outline
  int lines = 0;
  int missingGlyphs = 0;
  // Where each line begins, as a byte of the runs' texts put together.
  std::vector<size_t> lineStarts;
};

struct TextImage {
  Image image;
  Vec2
      origin;  // the pixel at which the top left of the measured box lies; outlines and marks reach beyond it
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;

  virtual TextMetrics Measure(const TextBlock& block) = 0;
  virtual TextImage Render(const TextBlock& block, float pixelsPerUnit) = 0;
};

}  // namespace platform
}  // namespace palvoro
