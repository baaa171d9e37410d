/*
 * Reads WebP pictures with libwebp: DecodePicture into premultiplied pixels, IsOpaquePicture only
 * for whether the header tells of alpha.
 */
#include "platform/pixels.h"

#include <webp/decode.h>

namespace platform {
namespace {

constexpr int kLongestSide = 4096;

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

Pixels DecodePicture(std::string_view webp) {
  WebPDecoderConfig config;
  // The sides are checked before the buffer is made, which limits it to 4096 * 4096 * 4 bytes, or
  // 64 MiB.
  if (!WebPInitDecoderConfig(&config) ||
      WebPGetFeatures(Bytes(webp), webp.size(), &config.input) != VP8_STATUS_OK ||
      config.input.width > kLongestSide || config.input.height > kLongestSide) {
    return {};
  }

  Pixels pixels{config.input.width, config.input.height, {}, Pixels::Order::Rgba};
  pixels.argb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
  config.output.colorspace = MODE_rgbA;
  // The decoder writes straight into the vector, which therefore needs its full size first.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {.rgba = reinterpret_cast<std::uint8_t*>(pixels.argb.data()),
                          .stride = pixels.width * 4,
                          .size = pixels.argb.size() * 4};
  if (WebPDecode(Bytes(webp), webp.size(), &config) != VP8_STATUS_OK) return {};
  return pixels;
}

bool IsOpaquePicture(std::string_view webp) {
  WebPBitstreamFeatures features;
  // An unreadable header counts as not opaque.
  return WebPGetFeatures(Bytes(webp), webp.size(), &features) == VP8_STATUS_OK &&
         !features.has_alpha;
}

}  // namespace platform
