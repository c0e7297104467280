#include "platform/visible_part.h"

#include <algorithm>
#include <cmath>

namespace palvoro::platform {
namespace {

// How far, in texels at the quad's scale, the smoothing filter and the smaller copies may carry a painted
// texel: a copy 2^L times smaller averages blocks of 2^L texels, and the filter reads one of its texels to
// either side of where it samples. The copy used is at most the one for the scale the quad is drawn at, and
// the next; the renderer's estimate of the scale is rough, so there is room to spare.
constexpr float kMarginPerScale = 6;
constexpr float kLeastMargin = 2;
// Corners of a parallelogram meet within this share of its size.
constexpr float kParallel = 1e-4f;

bool Near(Vec2 a, Vec2 b, float size) { return std::abs(a.x - b.x) <= size && std::abs(a.y - b.y) <= size; }

bool RowPainted(const uint8_t* row, int from, int to) {
  return std::any_of(row + 4 * from, row + 4 * to, [](uint8_t byte) { return byte != 0; });
}

}  // namespace

Rect PaintedPart(const Image& image) {
  const int width = image.width;
  const int height = image.height;
  if (width <= 0 || height <= 0 || image.pixels.size() != 4u * width * height) return {};
  const auto row = [&](int y) { return &image.pixels[4u * width * y]; };
  int top = 0;
  while (top < height && !RowPainted(row(top), 0, width)) ++top;
  if (top == height) return {};
  int bottom = height;
  while (!RowPainted(row(bottom - 1), 0, width)) --bottom;
  // Each row is read only as far in as the box has not yet reached; for an opaque picture, a pixel a row.
  int left = width;
  int right = 0;
  for (int y = top; y < bottom; ++y) {
    const uint8_t* pixels = row(y);
    for (int x = 0; x < left; ++x)
      if (RowPainted(pixels, x, x + 1)) {
        left = x;
        break;
      }
    for (int x = width; x > right; --x)
      if (RowPainted(pixels, x - 1, x)) {
        right = x;
        break;
      }
  }
  return {{static_cast<float>(left) / width, static_cast<float>(top) / height},
          {static_cast<float>(right) / width, static_cast<float>(bottom) / height}};
}

void CutToPaintedPart(std::span<Vertex, 4> quad, const Rect& painted, Vec2 textureSize) {
  const Vertex& origin = quad[0];
  // Along the quad's first and last edges, as positions and as places in the picture.
  const Vec2 along = quad[1].position - origin.position;
  const Vec2 across = quad[3].position - origin.position;
  const Vec2 uvAlong = quad[1].uv - origin.uv;
  const Vec2 uvAcross = quad[3].uv - origin.uv;
  const float size = std::max({std::abs(along.x), std::abs(along.y), std::abs(across.x), std::abs(across.y)});
  const bool parallelogram = Near(quad[2].position, origin.position + along + across, size * kParallel) &&
                             Near(quad[2].uv, origin.uv + uvAlong + uvAcross, kParallel);
  const bool sameColour = std::all_of(quad.begin() + 1, quad.end(), [&](const Vertex& v) {
    return v.r == origin.r && v.g == origin.g && v.b == origin.b && v.a == origin.a;
  });
  // The picture's u runs along the first edge and v across, or the other way round.
  const bool upright = uvAlong.y == 0 && uvAcross.x == 0 && uvAlong.x != 0 && uvAcross.y != 0;
  const bool turned = uvAlong.x == 0 && uvAcross.y == 0 && uvAlong.y != 0 && uvAcross.x != 0;
  if (!parallelogram || !sameColour || !(upright || turned) || size == 0) return;

  // Texels a pixel along each edge. The smaller copy that the renderer reads follows the larger of the two.
  const Vec2 uvSteps = upright ? Vec2(uvAlong.x, uvAcross.y) : Vec2(uvAlong.y, uvAcross.x);
  const Vec2 texels = upright ? textureSize : Vec2(textureSize.y, textureSize.x);
  const float alongPixels = std::hypot(along.x, along.y);
  const float acrossPixels = std::hypot(across.x, across.y);
  const float scale = std::max(alongPixels > 0 ? std::abs(uvSteps.x) * texels.x / alongPixels : 1,
                               acrossPixels > 0 ? std::abs(uvSteps.y) * texels.y / acrossPixels : 1);
  const float marginTexels = std::max(kLeastMargin, kMarginPerScale * scale);
  // Where along an edge, from 0 to 1, the painted part with its margin begins and ends.
  const auto span = [&](float start, float step, float low, float high, float size) {
    const float margin = marginTexels / size;
    float from = (low - margin - start) / step;
    float to = (high + margin - start) / step;
    if (from > to) std::swap(from, to);
    return std::pair(std::clamp(from, 0.0f, 1.0f), std::clamp(to, 0.0f, 1.0f));
  };
  const Vec2 low = upright ? painted.min : Vec2(painted.min.y, painted.min.x);
  const Vec2 high = upright ? painted.max : Vec2(painted.max.y, painted.max.x);
  const Vec2 start = upright ? origin.uv : Vec2(origin.uv.y, origin.uv.x);
  const auto [s0, s1] = span(start.x, uvSteps.x, low.x, high.x, texels.x);
  const auto [t0, t1] = span(start.y, uvSteps.y, low.y, high.y, texels.y);
  if (painted.Empty() || s0 >= s1 || t0 >= t1) {
    for (Vertex& corner : quad) corner.position = origin.position;
    return;
  }
  if (s0 == 0 && s1 == 1 && t0 == 0 && t1 == 1) return;
  const Vertex first = origin;
  const auto at = [&](float s, float t) {
    Vertex corner = first;
    corner.position = first.position + along * s + across * t;
    corner.uv = first.uv + uvAlong * s + uvAcross * t;
    return corner;
  };
  quad[0] = at(s0, t0);
  quad[1] = at(s1, t0);
  quad[2] = at(s1, t1);
  quad[3] = at(s0, t1);
}

}  // namespace palvoro::platform
