#include "platform/shrink.h"

#include <cmath>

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

Spans Cover(int from, int to) {
  const double step = static_cast<double>(from) / to;
  Spans spans;
  spans.first.reserve(to);
  spans.start.reserve(to + 1);
  spans.weights.reserve(static_cast<size_t>(to) * (static_cast<int>(step) + 2));
  for (int i = 0; i < to; ++i) {
    const double start = i * step;
    const double end = std::min<double>(from, (i + 1) * step);
    spans.first.push_back(static_cast<int>(std::floor(start)));
    spans.start.push_back(static_cast<int>(spans.weights.size()));
    uint32_t given = 0;
    for (int source = spans.first.back(); source < end; ++source) {
      const double covered = std::min<double>(source + 1, end) - std::max<double>(source, start);
      spans.weights.push_back(static_cast<uint32_t>(std::lround(covered / step * kOne)));
      given += spans.weights.back();
    }
    spans.weights.back() += kOne - given;  // what rounding left over, so that a flat picture stays flat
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
