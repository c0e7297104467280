/*
 * `Begin` fixes the transform, fade and clip that later calls use. `Box`, `Cover` and `Stamp` all
 * draw through `Quad`, which appends four vertices in pixels to the list, in the order of the
 * calls.
 */
#include "engine/draw/painter.h"

#include "engine/draw/picture.h"
#include "engine/runtime.h"

namespace palvoro {
namespace {

// A dimming at least this opaque hides what moves beneath it.
constexpr float kCoveringOpacity = 0.5f;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

Painter::Painter() : screen{{}, Screen::PixelSize()} {
  // Half the height is the unit on both axes, and y turns over: at 1280 by 720, world (0, 1) lands
  // on pixel (640, 0).
  const float half = screen.max.y / 2;
  worldToPixels = {{half, 0}, {0, -half}, screen.Centre()};
}

void Painter::Begin(const Placement& place) {
  toPixels = worldToPixels * place.transform;
  alpha = place.alpha;
  // An empty clip stays a clip, as none would mean unclipped. It is not transformed, since that
  // could give a box with `min` beyond `max` a real area.
  clip = place.clip ? std::optional(place.clip->Empty() ? Rect{} : worldToPixels(*place.clip)) : std::nullopt;
}

bool Painter::Shows(const Rect& local) const {
  return !toPixels(local).Intersection(screen).Intersection(clip.value_or(screen)).Empty();
}

float Painter::PixelsPerUnit() const { return std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length()); }

Vec2 Painter::Snapped(Vec2 local) const {
  const Vec2 pixel = toPixels(local);
  // Only the offset to the grid is turned back into local units. In a space squashed flat that
  // offset is zero and the point stays.
  return local + toPixels.Inverse().Direction(Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel);
}

void Painter::Quad(const TextureRef& texture, const std::array<Corner, 4>& corners, Color color,
                   bool additive) {
  const float opacity = std::min(color.a, 1.0f) * alpha;
  if (opacity <= 0) return;
  // Only the last batch may be joined; joining an earlier one would change the order of drawing.
  if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != clip)
    list.batches.push_back({texture, clip, list.vertices.size()});
  // Colours are stored already multiplied by opacity: white at half opacity gives 128 in all four
  // channels, and additive white the same with a zero alpha.
  platform::Vertex vertex{{},
                          ToByte(color.r * opacity),
                          ToByte(color.g * opacity),
                          ToByte(color.b * opacity),
                          ToByte(additive ? 0 : opacity),
                          {}};
  for (const auto& corner : corners) {
    vertex.position = toPixels(corner.position);
    vertex.uv = corner.uv;
    list.vertices.push_back(vertex);
  }
  list.batches.back().vertexCount += corners.size();
}

void Painter::Box(const TextureRef& texture, const Rect& local, const Rect& uv, Color color) {
  Quad(texture,
       {{{{local.min.x, local.max.y}, uv.min},
         {local.max, {uv.max.x, uv.min.y}},
         {{local.max.x, local.min.y}, uv.max},
         {local.min, {uv.min.x, uv.max.y}}}},
       color);
}

void Painter::Cover(const Rect& local, Color color) {
  const size_t beneath = list.vertices.size();
  const Rect box = toPixels(local);
  const bool spans = box.Intersection(screen) == screen && (!clip || clip->Intersection(screen) == screen);
  // The box around a turned shape may span the screen while the shape itself leaves corners bare.
  const bool square = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
  Box(nullptr, local, {}, color);
  if (spans && square && std::min(color.a, 1.0f) * alpha >= kCoveringOpacity) list.covered = beneath;
}

void Painter::Stamp(Picture& picture, const Transform& space, Color color, bool additive) {
  const Vec2 half = picture.size / 2;
  // Checked first because `GetTexture` may load the pixels and marks the picture as drawn, which
  // delays its release.
  if (!Shows(space(Rect{-half, half}))) return;
  if (const auto& texture = picture.GetTexture())
    Quad(texture,
         {{{space(Vec2(-half.x, half.y)), {0, 0}},
           {space(half), {1, 0}},
           {space(Vec2(half.x, -half.y)), {1, 1}},
           {space(-half), {0, 1}}}},
         color, additive);
}

}  // namespace palvoro
