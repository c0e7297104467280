// The small value types that the device and the engine both speak in.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace palvoro {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any mix of number types, so that layout code needs no casts.
  constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Multiplies component by component and is no dot product: {2, 3} * {4, 5} gives {8, 15}.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  float Length() const { return std::hypot(x, y); }
};

// An axis-aligned box between its least and its greatest corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  // Half the size goes to each side: centre {10, 10} and size {4, 6} give {8, 7} to {12, 13}.
  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  // A box without width or height counts as empty, and so does one whose corners are swapped,
  // which is how Intersection reports boxes that do not meet.
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // All four edges belong to the box, so a point on the border of two neighbours is in both.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Boxes that lie apart give a maximum below the minimum: x from 0 to 2 and from 5 to 8 gives 5
  // to 2. Check Empty before using Size, which is then negative.
  Rect Intersection(const Rect& other) const {
    return {{std::fmax(min.x, other.min.x), std::fmax(min.y, other.min.y)},
            {std::fmin(max.x, other.max.x), std::fmin(max.y, other.max.y)}};
  }
  // An empty box is not passed over: joining with a default Rect stretches the result to the
  // origin.
  Rect Union(const Rect& other) const {
    return {{std::fmin(min.x, other.min.x), std::fmin(min.y, other.min.y)},
            {std::fmax(max.x, other.max.x), std::fmax(max.y, other.max.y)}};
  }
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Reads 0xRRGGBB and ignores the top eight bits: 0xFF8000 gives red 1, green 128 / 255 and blue
  // 0.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  // "rrggbb" or "rrggbbaa", with or without a leading "#".
  static std::optional<Color> Parse(std::string_view hex);

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its colour is black, so a Lerp from here to kWhite is half-transparent grey midway, not
// half-transparent white.
inline constexpr Color kClear{0, 0, 0, 0};

// `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace palvoro
