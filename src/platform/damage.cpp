#include "platform/damage.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace palvoro::platform {
namespace {

// Beyond this many quads that differ, matching costs more than painting everything again.
constexpr int kMostEdits = 400;
// Boxes are merged until there are no more than this, each being one more pass over the frame.
constexpr size_t kMostAreas = 12;
// Two boxes become one when their union is no larger than the two and this much more, in pixels.
constexpr float kMergeSlack = 32 * 32;
// Rounding of corners and the smoothing filter never reach further than this past a quad's corners.
constexpr float kMargin = 1;

struct Quad {
  const Vertex* corners;
  const DrawList::Batch* batch;
  uint64_t hash;

  bool operator==(const Quad& other) const {
    return hash == other.hash && batch->texture == other.batch->texture && batch->clip == other.batch->clip &&
           std::equal(corners, corners + 4, other.corners);
  }
};

uint64_t Mix(uint64_t hash, const void* bytes, size_t size) {
  const auto* byte = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ byte[i]) * 0x100000001b3;  // FNV-1a
  return hash;
}

std::vector<Quad> QuadsOf(const DrawList& frame) {
  std::vector<Quad> quads;
  quads.reserve(frame.vertices.size() / 4);
  for (const DrawList::Batch& batch : frame.batches) {
    for (size_t first = batch.firstVertex; first + 4 <= batch.firstVertex + batch.vertexCount; first += 4) {
      const Vertex* corners = frame.vertices.data() + first;
      uint64_t hash = 0xcbf29ce484222325;
      for (int i = 0; i < 4; ++i) {
        const Vertex& v = corners[i];
        const float numbers[] = {v.position.x, v.position.y, v.uv.x, v.uv.y};
        const uint8_t colour[] = {v.r, v.g, v.b, v.a};
        hash = Mix(Mix(hash, numbers, sizeof numbers), colour, sizeof colour);
      }
      const void* texture = batch.texture.get();
      quads.push_back({corners, &batch, Mix(hash, &texture, sizeof texture)});
    }
  }
  return quads;
}

// Marks the quads of each list that have no partner in the other, in a matching that keeps the order of both
// (a shortest edit script, found by the greedy forward search). False if they differ in too many.
bool MarkUnmatched(std::span<const Quad> before, std::span<const Quad> after, std::vector<bool>& gone,
                   std::vector<bool>& come) {
  const int n = static_cast<int>(before.size());
  const int m = static_cast<int>(after.size());
  const int most = std::min(kMostEdits, n + m);
  // The furthest point reached along each diagonal k = x - y, kept for every number of edits to trace back.
  std::vector<int> furthest(2 * most + 3, 0);
  const auto at = [&](std::vector<int>& row, int k) -> int& { return row[k + most + 1]; };
  std::vector<std::vector<int>> trace;
  for (int edits = 0; edits <= most; ++edits) {
    trace.push_back(furthest);
    for (int k = -edits; k <= edits; k += 2) {
      int x = (k == -edits || (k != edits && at(furthest, k - 1) < at(furthest, k + 1)))
                  ? at(furthest, k + 1)
                  : at(furthest, k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && before[x] == after[y]) ++x, ++y;
      at(furthest, k) = x;
      if (x < n || y < m) continue;
      // Traced back from the end: each edit is a quad that went (a step in x) or came (a step in y).
      for (int d = edits; d > 0; --d) {
        std::vector<int>& row = trace[d];
        const int diagonal = x - y;
        const bool down = diagonal == -d || (diagonal != d && at(row, diagonal - 1) < at(row, diagonal + 1));
        const int previousX = at(row, down ? diagonal + 1 : diagonal - 1);
        const int previousY = previousX - (down ? diagonal + 1 : diagonal - 1);
        while (x > previousX && y > previousY) --x, --y;
        if (down) {
          come[previousY] = true;
        } else {
          gone[previousX] = true;
        }
        x = previousX;
        y = previousY;
      }
      return true;
    }
  }
  return false;
}

Rect BoundsOf(const Quad& quad, const Rect& picture) {
  Rect box{quad.corners[0].position, quad.corners[0].position};
  for (int i = 1; i < 4; ++i) box = box.Union({quad.corners[i].position, quad.corners[i].position});
  box = {{std::floor(box.min.x - kMargin), std::floor(box.min.y - kMargin)},
         {std::ceil(box.max.x + kMargin), std::ceil(box.max.y + kMargin)}};
  // A clip is rounded outwards here, however the display rounds it.
  if (quad.batch->clip) {
    const Rect& clip = *quad.batch->clip;
    box = box.Intersection(
        {{std::floor(clip.min.x), std::floor(clip.min.y)}, {std::ceil(clip.max.x), std::ceil(clip.max.y)}});
  }
  return box.Intersection(picture);
}

float Area(const Rect& box) { return box.Empty() ? 0 : box.Size().x * box.Size().y; }

// Joins boxes that lie close together, and then the pairs that waste least, until few are left.
std::vector<Rect> Merged(std::vector<Rect> boxes) {
  std::vector<Rect> areas;
  for (Rect box : boxes) {
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i < areas.size(); ++i) {
        const Rect both = areas[i].Union(box);
        if (Area(both) > Area(areas[i]) + Area(box) + kMergeSlack) continue;
        box = both;
        areas.erase(areas.begin() + static_cast<long>(i));
        joined = true;
        break;
      }
    }
    areas.push_back(box);
    while (areas.size() > kMostAreas) {
      size_t bestI = 0, bestJ = 1;
      float leastWaste = INFINITY;
      for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) {
          const float waste = Area(areas[i].Union(areas[j])) - Area(areas[i]) - Area(areas[j]);
          if (waste < leastWaste) leastWaste = waste, bestI = i, bestJ = j;
        }
      areas[bestI] = areas[bestI].Union(areas[bestJ]);
      areas.erase(areas.begin() + static_cast<long>(bestJ));
    }
  }
  return areas;
}

}  // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after, const Rect& picture) {
  const std::vector<Quad> old = QuadsOf(before);
  const std::vector<Quad> now = QuadsOf(after);
  // What both begin and end with needs no search.
  size_t head = 0;
  while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
  size_t tail = 0;
  while (tail < old.size() - head && tail < now.size() - head &&
         old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const std::span<const Quad> oldMiddle = std::span(old).subspan(head, old.size() - head - tail);
  const std::span<const Quad> newMiddle = std::span(now).subspan(head, now.size() - head - tail);

  std::vector<bool> gone(oldMiddle.size()), come(newMiddle.size());
  if (!MarkUnmatched(oldMiddle, newMiddle, gone, come)) return {picture};
  std::vector<Rect> boxes;
  for (size_t i = 0; i < oldMiddle.size(); ++i)
    if (gone[i]) boxes.push_back(BoundsOf(oldMiddle[i], picture));
  for (size_t i = 0; i < newMiddle.size(); ++i)
    if (come[i]) boxes.push_back(BoundsOf(newMiddle[i], picture));
  std::erase_if(boxes, [](const Rect& box) { return box.Empty(); });
  return Merged(std::move(boxes));
}

}  // namespace palvoro::platform
