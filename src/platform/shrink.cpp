#include "platform/shrink.h"

#include <algorithm>
#include <cstdint>

namespace palvoro::platform {
namespace {

// Weights in sixteenths of a bit: a pixel's weights add up to one, kOne.
constexpr uint32_t kOne = 1 << 16;

// For each pixel of the result, the source pixels that it covers and how much of each, in one block so that
// shrinking leaves no litter of small blocks in the allocator.
struct Spans {
  std::vector<int> first;  // the first source pixel of each
  std::vector<int> start;  // where its weights begin in `weights`; one more at the end
  std::vector<uint32_t> weights;
};

// Counted in units of 1/`to` of a source pixel, each result pixel spans exactly `from` units and each source
// pixel `to`, so every overlap is a whole number. Weights are the rounded steps of the running share, which
// add up to exactly kOne and are never negative, so nothing is lost, and nothing appears from a sliver.
Spans Cover(int from, int to) {
  const int64_t length = from;
  Spans spans;
  spans.first.reserve(to);
  spans.start.reserve(to + 1);
  spans.weights.reserve(static_cast<size_t>(to) * (from / to + 2));
  for (int i = 0; i < to; ++i) {
    const int64_t start = int64_t{i} * from;
    const int64_t end = start + length;
    spans.first.push_back(static_cast<int>(start / to));
    spans.start.push_back(static_cast<int>(spans.weights.size()));
    int64_t sharedSoFar = 0;
    uint32_t given = 0;
    for (int64_t source = start / to; source * to < end; ++source) {
      sharedSoFar += std::min(end, (source + 1) * to) - std::max(start, source * to);
      const auto upTo = static_cast<uint32_t>((sharedSoFar * kOne + length / 2) / length);
      spans.weights.push_back(upTo - given);
      given = upTo;
    }
  }
  spans.start.push_back(static_cast<int>(spans.weights.size()));
  return spans;
}

}  // namespace

// The sums vectorise well, but the compiler's default for this build judges them not worth it; they are the
// better part of the time that a picture takes on its way to the display.
#pragma GCC push_options
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic")
Image ShrinkImage(Image image, int width, int height) {
  const bool smaller = width > 0 && height > 0 && width <= image.width && height <= image.height &&
                       (width < image.width || height < image.height);
  if (!smaller || image.pixels.size() != 4u * image.width * image.height) return image;

  const Spans columns = Cover(image.width, width);
  const Spans rows = Cover(image.height, height);
  Image shrunk{width, height, std::vector<uint8_t>(4u * width * height)};
  // One row at a time: the source rows under it are summed, then that sum is narrowed. The sum is kept to
  // 16 bits a channel, so that the second sum fits in 32.
  std::vector<uint32_t> sum(4u * image.width);
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0);
    for (int k = rows.start[y]; k < rows.start[y + 1]; ++k) {
      const uint32_t weight = rows.weights[k];
      const uint8_t* source = &image.pixels[4u * image.width * (rows.first[y] + k - rows.start[y])];
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += weight * source[i];
    }
    for (uint32_t& each : sum) each >>= 8;
    uint8_t* out = &shrunk.pixels[4u * width * y];
    for (int x = 0; x < width; ++x) {
      uint32_t pixel[4] = {};
      for (int k = columns.start[x]; k < columns.start[x + 1]; ++k) {
        const uint32_t* source = &sum[4u * (columns.first[x] + k - columns.start[x])];
        for (int c = 0; c < 4; ++c) pixel[c] += columns.weights[k] * source[c];
      }
      for (int c = 0; c < 4; ++c) out[4 * x + c] = static_cast<uint8_t>((pixel[c] + (1u << 23)) >> 24);
    }
  }
  return shrunk;
}
#pragma GCC pop_options

}  // namespace palvoro::platform
