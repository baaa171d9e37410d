/*
 * Colour values with channel-wise multiplying and blending; multiplying by white changes nothing.
 */
#pragma once

#include <cmath>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1 and not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// `t` is not clamped, so beyond 0 to 1 it extrapolates.
inline Color Lerp(Color from, Color to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
// Fading from this to kWhite changes the opacity alone.
inline constexpr Color kClearWhite{1, 1, 1, 0};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace engine
