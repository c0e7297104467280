/*
 * Lays words out in two passes. A rough estimate walks the scale down from 1 until the lines fit
 * the height budget, then the words are placed one by one at the chosen scale. The passes use
 * different letter widths, so the final number of lines can differ from the estimate.
 */
#include "puzzle/rules/slot_layout.h"

#include <algorithm>

namespace palvoro {
namespace {

constexpr float kFittedLetter = 64;
constexpr float kPlacedLetter = 71;
constexpr float kWordGap = 15;
constexpr float kFirstLineHeight = 64;
constexpr float kLineHeight = 69;
constexpr float kHeightBudget = 80;
constexpr float kScaleStep = 0.01f;
constexpr float kMinScale = 0.45f;
constexpr float kMaxKoreanScale = 0.69f;

// A rough estimate of the lines, made only to choose the scale.
bool Fits(std::span<const int> wordLengths, float lineWidth, float scale) {
  float gaps = 0;
  int letters = 0;
  int breaks = 0;
  for (const int length : wordLengths) {
    gaps += kWordGap;
    letters += length;
    if (scale * (gaps + kFittedLetter * letters) > lineWidth) {
      ++breaks;
      letters = 0;
    }
  }
  // One break makes 133 units, which fit from a scale of about 0.60 down. Two make 202, which
  // would need less than 0.40, so they fit at no scale that is tried.
  return scale * (kLineHeight * breaks + kFirstLineHeight) <= kHeightBudget;
}

float ChooseScale(std::span<const int> wordLengths, float lineWidth) {
  for (float scale = 1; scale > kMinScale; scale -= kScaleStep)
    if (Fits(wordLengths, lineWidth, scale)) return scale;
  return kMinScale;
}

}  // namespace

SlotLayout LayOutSlots(std::span<const int> wordLengths, float lineWidth, bool korean) {
  SlotLayout layout{ChooseScale(wordLengths, lineWidth)};
  if (korean) layout.scale = std::min(layout.scale, kMaxKoreanScale);

  // Three or four words look best on two lines, even where one would hold them.
  const bool breaksAfterTwo = wordLengths.size() == 3 || wordLengths.size() == 4;
  int line = 0;
  float used = 0;
  for (size_t i = 0; i < wordLengths.size(); ++i) {
    const float width = layout.scale * used + layout.scale * kPlacedLetter * wordLengths[i];
    if (i == 0) layout.firstWordOverflows = width > lineWidth;
    if (i > 0 && (width > lineWidth || (breaksAfterTwo && i == 2))) {
      ++line;
      used = 0;
    }
    layout.lineOfWord.push_back(line);
    // The gap counts against the next word, never against the one it follows.
    used += kPlacedLetter * wordLengths[i] + kWordGap;
  }
  return layout;
}

}  // namespace palvoro
