/*
 * Holds pixels in cairo's premultiplied ARGB and measures, cuts and encodes them. Ink and Cut work
 * on the pixels as they are. ToWebp first converts them to straight alpha and spreads colour into
 * the transparent surroundings, then tries lossless and, for a large result, lossy encoding. ToPng
 * leaves the conversion to cairo.
 */
#include "pack/art/raster.h"

#include <cairo.h>
#include <webp/encode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pack {
namespace {

/// Flat art is small even without loss, and then a sprite meets its backdrop without a seam.
/// Only a picture that would take more than this is worth the loss.
constexpr size_t kMostLosslessBytes = 96 * 1024;
constexpr int kLosslessEffort = 1;
constexpr float kLossyQuality = 92;

/// How far colour is spread under the transparent pixels around a shape.
constexpr int kBleedPixels = 2;

constexpr uint32_t kColourBits = 0x00ffffff;

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

// Undoes the multiplication by alpha, rounding to nearest: a channel of 64 at alpha 128 becomes
// (64 * 255 + 64) / 128 = 128. The cap at 255 keeps a channel from spilling into the next one.
uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = Alpha(pixel);
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min(255u, (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Filtering mixes in the colour of transparent neighbours; left black, they draw a dark fringe.
void Bleed(std::vector<uint32_t>& pixels, size_t width) {
  for (int pass = 0; pass < kBleedPixels; ++pass) {
    // Reading from a snapshot limits each pass to one pixel. In place, a colour would run on along
    // the direction of the scan.
    const std::vector<uint32_t> before = pixels;
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] != 0) continue;
      const size_t x = i % width;
      // Alpha sits in the top bits, so max picks the most opaque neighbour, and the mask then
      // drops its alpha: 0xff336699 leaves 0x00336699. The tests on x keep a row's ends from
      // borrowing from the neighbouring rows.
      pixels[i] =
          kColourBits & std::max({x > 0 ? before[i - 1] : 0, x + 1 < width ? before[i + 1] : 0,
                                  i >= width ? before[i - width] : 0,
                                  i + width < before.size() ? before[i + width] : 0});
    }
  }
}

// The pixels are taken by value because the picture needs a writable buffer. It stays owned by the
// vector; WebPPictureFree does not release memory that the picture did not allocate.
std::string Encode(std::vector<uint32_t> argb, int width, int height, WebPConfig config) {
  std::string bytes;
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw std::runtime_error("the WebP library does not match");
  const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> release(&picture, WebPPictureFree);
  picture.use_argb = 1;
  picture.width = picture.argb_stride = width;
  picture.height = height;
  picture.argb = argb.data();
  picture.custom_ptr = &bytes;
  picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* target) {
    static_cast<std::string*>(target->custom_ptr)->append(data, data + size);
    return 1;
  };
  // Without exact, the encoder may alter the colour under transparent pixels and undo the work of
  // Bleed.
  config.exact = 1;
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("a picture could not be encoded");
  return bytes;
}

WebPConfig Lossy() {
  WebPConfig config;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kLossyQuality)) {
    throw std::runtime_error("the WebP library does not match");
  }
  config.use_sharp_yuv = 1;
  config.method = 2;
  return config;
}

WebPConfig Lossless() {
  // Starts from an initialised configuration, since the lossless preset only changes some of its
  // fields.
  WebPConfig config = Lossy();
  WebPConfigLosslessPreset(&config, kLosslessEffort);
  return config;
}

}  // namespace

// The pixels start at zero, which is transparent. The cast makes the product a size_t, so it
// cannot overflow int.
Raster::Raster(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

PixelBox Raster::Ink() const {
  // The bounds start inside out, so the first row with ink sets them. A raster of 4 x 3 without
  // ink returns {4, 3, -4, -3}, so callers can tell it by the negative size.
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = &pixels[static_cast<size_t>(y) * width];
    int first = 0, end = width;
    while (first < end && row[first] == 0) ++first;
    // Past this check the row has a pixel that is not zero, so the scan from the right needs no
    // bound.
    if (first == end) continue;
    while (row[end - 1] == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return {left, top, right - left, bottom - top};
}

Raster Raster::Cut(PixelBox box) const {
  Raster part(box.width, box.height);
  // The box may reach beyond the raster; what lies outside stays transparent. With x = -2 and a
  // width of 10 on a raster 6 wide, columns 0 to 5 land in columns 2 to 7.
  const int left = std::max(box.x, 0), right = std::min(box.x + box.width, width);
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, height) && left < right; ++y) {
    std::copy_n(&pixels[y * width + left], right - left,
                &part.pixels[(y - box.y) * box.width + left - box.x]);
  }
  return part;
}

EncodedPicture Raster::ToWebp() const {
  std::vector<uint32_t> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), Unpremultiplied);
  // Comes after the conversion, so that the colours spread are the straight ones the encoder
  // expects.
  Bleed(straight, width);

  std::string bytes = Encode(straight, width, height, Lossless());
  if (bytes.size() > kMostLosslessBytes) {
    std::string lossy = Encode(std::move(straight), width, height, Lossy());
    // Loss is accepted only if it saves bytes.
    if (lossy.size() < bytes.size()) bytes = std::move(lossy);
  }
  return {width, height, std::move(bytes)};
}

std::string Raster::ToPng() const {
  // Cairo wants a writable pointer, which this const method cannot give to its own pixels.
  std::vector<uint32_t> copy = pixels;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4),
      cairo_surface_destroy);
  std::string png;
  const auto append = [](void* target, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(target)->append(data, data + size);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("a preview could not be encoded");
  }
  return png;
}

}  // namespace pack
