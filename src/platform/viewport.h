#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/geometry.h"

namespace platform {

/// The reference screen, as large as fits in the middle of a window. The one transform for both
/// drawing and input. Pixels count from the window's top left corner.
struct Viewport {
  Viewport(int windowWidth, int windowHeight)
      : window{static_cast<float>(std::max(windowWidth, 1)),
               static_cast<float>(std::max(windowHeight, 1))} {
    const engine::Vec2 screen{engine::kScreenWidth, engine::kScreenHeight};
    const engine::Vec2 fitted = screen * std::min(window.x / screen.x, window.y / screen.y);
    const engine::Vec2 size{std::ceil(fitted.x - 0.01f), std::ceil(fitted.y - 0.01f)};
    const engine::Vec2 corner{std::floor((window.x - size.x) / 2),
                              std::floor((window.y - size.y) / 2)};
    area = {corner, corner + size};
    toPixels = {{size.x / screen.x, 0}, {0, -size.y / screen.y}, area.Centre()};
  }

  friend bool operator==(const Viewport&, const Viewport&) = default;
  float PixelsPerUnit() const { return toPixels.xAxis.x; }
  engine::Vec2 ToScreen(engine::Vec2 pixel) const { return toPixels.Inverse().Point(pixel); }

  engine::Vec2 window;
  /// On whole pixels.
  engine::Rect area;
  engine::Affine toPixels;
};

}  // namespace platform
