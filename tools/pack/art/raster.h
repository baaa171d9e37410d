#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pack/art/sheet.h"

namespace pack {

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelBox Grown(int margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
};

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Raster {
  Raster(int width, int height);

  /// The smallest box that holds everything painted.
  PixelBox Ink() const;
  /// Whatever of the box lies outside the raster is transparent.
  Raster Cut(PixelBox box) const;

  EncodedPicture ToWebp() const;
  std::string ToPng() const;

  int width;
  int height;
  std::vector<uint32_t> pixels;
};

}  // namespace pack
