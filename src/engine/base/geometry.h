/*
 * Does the 2D arithmetic for positions, boxes and changes of space, all on small values that are
 * passed around by copy. An Affine is built from a pose, chained with operator*, applied with
 * Point or Direction and undone with Inverse. Angles are in degrees throughout and become radians
 * only on the way into a sine or cosine.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// The reference screen, in units: origin in the middle, y up.
inline constexpr float kScreenWidth = 750;
inline constexpr float kScreenHeight = 1334;

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Component by component, as for scaling by different amounts along x and y; it is not a dot
  // product.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }

  float Length() const { return std::hypot(x, y); }
};

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  // All four edges count as inside, so a point on the edge shared by two touching boxes is in
  // both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// The same direction, from 0 up to but not including 360 degrees.
inline float WrapDegrees(float degrees) {
  const float wrapped = std::fmod(degrees, 360.f);
  // A negative remainder is lifted by a full turn, so -90 gives 270. The second fmod is for a tiny
  // negative one, where adding 360 rounds to 360 itself, which has to come back as 0.
  return wrapped < 0 ? std::fmod(wrapped + 360, 360.f) : wrapped;
}

/// Maps one space into another: where the two unit axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine FromPose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    // A pose at (10, 0), turned by 90 and scaled by (2, 1), has its x axis at (0, 2), so the point
    // (1, 0) lands on (10, 2).
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  friend constexpr bool operator==(const Affine&, const Affine&) = default;
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    // The inner map applies first: the product's Point(p) is outer.Point(inner.Point(p)). Axes are
    // directions, so the outer origin moves only the inner origin.
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
  }

  /// A space that is squashed flat has no inverse; everything then maps to the origin.
  constexpr Affine Inverse() const {
    const float d = Determinant();
    // The three zero vectors are spelled out because a default Affine is the identity.
    if (d == 0) return {{}, {}, {}};
    Affine inverse{{yAxis.y / d, -xAxis.y / d}, {-yAxis.x / d, xAxis.x / d}, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace engine
