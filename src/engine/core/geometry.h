#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

/// Scene positions are in canvas units. Speeds and distances that are tuned in world units are
/// multiplied by this.
inline constexpr float kCanvasUnitsPerWorldUnit = 10;

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const;

  /// Turned counter-clockwise.
  Vec2 Rotated(float degrees) const;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const;
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  bool operator==(const Rect&) const = default;
};

/// A distance for each edge of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  bool operator==(const Insets&) const = default;
};

/// Maps points of one space into another: where the two unit axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

  /// The upright rectangle around the mapped corners of `rect`.
  Rect Bounds(const Rect& rect) const;

  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The way back. A map that flattens everything has none, and gives one that only undoes the
  /// move.
  Affine Inverse() const;

  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// `from` at 0 and exactly `to` at 1; goes on beyond both.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace engine
