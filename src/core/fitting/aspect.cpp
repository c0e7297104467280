/*
 * Reduces a screen size to a small whole-number ratio, then looks up its class and interface
 * height in one table.
 */
#include "core/fitting/aspect.h"

#include <cmath>

namespace palvoro {
namespace {

struct AspectClass {
  E_QFResolution aspect;
  float widestRatio;
  int uiHeight;
};

using enum E_QFResolution;

// Must stay sorted by rising ratio, because AspectClassOf takes the first row that is wide enough.
constexpr AspectClass kNarrowestFirst[] = {
    {AspectRatio_21_9vs9, 0.4098f, 1530}, {AspectRatio_19_5vs9, 0.4621f, 1560},
    {AspectRatio_18_5vs9, 0.4865f, 1480}, {AspectRatio_18vs9, 0.5f, 1440},
    {AspectRatio_16vs9, 0.563f, 1280},    {AspectRatio_16vs10, 0.625f, 1152},
    {AspectRatio_4vs3, 0.75f, 960},
};

}  // namespace

Vec2 GetAspectRatio(int width, int height) {
  // Looks for the smallest height at which the width is whole to two decimals. For 1080 by 2340
  // that is n = 13, where the width is 6; 6 / 13 is about 0.4615, which passes 0.4098 but fits
  // under 0.4621, so the class is AspectRatio_19_5vs9. If no n below the height fits, the size is
  // returned unreduced.
  for (int n = 1; n < height; ++n) {
    const double across = static_cast<float>(width) / static_cast<float>(height) * static_cast<float>(n);
    if (std::nearbyint(across * 100) == std::nearbyint(across) * 100) return {std::nearbyint(across), n};
  }
  return {width, height};
}

E_QFResolution AspectClassOf(int width, int height) {
  const Vec2 shape = GetAspectRatio(width, height);
  for (const AspectClass& entry : kNarrowestFirst)
    if (shape.x / shape.y <= entry.widestRatio) return entry.aspect;
  return AspectRatio_16vs9;
}

std::optional<int> UiHeightOf(E_QFResolution aspect) {
  for (const AspectClass& entry : kNarrowestFirst)
    if (entry.aspect == aspect) return entry.uiHeight;
  return std::nullopt;
}

}  // namespace palvoro
