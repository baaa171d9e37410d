#pragma once

#include <cstdint>
#include <vector>

#include "window_size.h"

namespace bench {

/// One of the floor's pictures as large as the window, 0xAARRGGBB, three quarters opaque.
inline std::vector<std::uint32_t> FloorPixels(int seed) {
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(kWindowWidth) * kWindowHeight);
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const auto r = static_cast<std::uint32_t>((x * (seed + 1)) & 0xff);
      const auto g = static_cast<std::uint32_t>((y * (seed + 2)) & 0xff);
      const auto b = static_cast<std::uint32_t>(((x + y) * (seed + 3)) & 0xff);
      argb[static_cast<std::size_t>(y) * kWindowWidth + x] = 0xc0000000 | r << 16 | g << 8 | b;
    }
  }
  return argb;
}

}  // namespace bench
