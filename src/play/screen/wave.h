// The wave in which a board's tiles vanish: their order, and how many of them go in each frame.
#pragma once

#include <algorithm>
#include <vector>

namespace palvoro {

// Up to so many tiles all go at once.
inline constexpr size_t kLargestUnstaggeredWave = 8;

// The same tiles, nearest first from two points, merged so that a large wave spreads from both.
template <class Tile>
std::vector<Tile> WaveOrder(const std::vector<Tile>& fromRight, const std::vector<Tile>& fromLeft) {
  if (fromRight.size() <= kLargestUnstaggeredWave) return fromRight;
  std::vector<Tile> order;
  for (size_t i = 0; i < fromRight.size(); ++i)
    for (const Tile& tile : {fromRight[i], fromLeft[i]})
      if (std::find(order.begin(), order.end(), tile) == order.end()) order.push_back(tile);
  return order;
}

// Six single tiles, then three, four and five at a time.
inline std::vector<size_t> WaveBatches(size_t tileCount) {
  constexpr size_t kSingles = 6, kFirstBatch = 3, kLargestBatch = 5;
  if (tileCount <= kLargestUnstaggeredWave) return {tileCount};
  std::vector<size_t> batches(kSingles, 1);
  for (size_t left = tileCount - kSingles, size = kFirstBatch; left > 0; ++size) {
    batches.push_back(std::min({size, kLargestBatch, left}));
    left -= batches.back();
  }
  return batches;
}

}  // namespace palvoro
