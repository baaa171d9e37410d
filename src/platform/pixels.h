#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// Premultiplied, row by row from the top.
struct Pixels {
  /// How the four bytes of a pixel lie: as the number 0xAARRGGBB, or as the bytes red, green, blue
  /// and alpha in that order, which is how the driver keeps a texture, so that it takes them as
  /// they are instead of turning each pixel round.
  enum class Order { Argb, Rgba };

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  Order order = Order::Argb;
};

/// In the driver's order. Empty when the picture is damaged, or larger than any sheet could make
/// it. Safe on any thread.
Pixels DecodePicture(std::string_view webp);

/// Looks at the header only.
bool IsOpaquePicture(std::string_view webp);

}  // namespace platform
