// A placement in the plane: where a space's two axes point and where its origin lies.
#pragma once

#include <numbers>

#include "platform/geometry.h"

namespace palvoro {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise by `degrees`, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree), sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  // The box around the transformed corners.
  Rect operator()(const Rect& box) const {
    const Vec2 half = box.Size() / 2;
    const Vec2 reach(std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y));
    return Rect::Around((*this)(box.Centre()), reach * 2);
  }
  Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A space squashed flat has no inverse; everything then maps to its origin.
  Transform Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace palvoro
