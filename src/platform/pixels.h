#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// Premultiplied 0xAARRGGBB, row by row from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

/// Empty when the picture is damaged, or larger than any sheet could make it. Safe on any thread.
Pixels DecodePicture(std::string_view webp);

/// Looks at the header only.
bool IsOpaquePicture(std::string_view webp);

}  // namespace platform
