/*
 * Turns a request for a character into a place on a texture. Find rounds the size and outline to
 * whole pixels and looks them up; on a miss, Add rasterises the glyph and copies it into a slot
 * from Reserve, which fills the last page row by row. Entries point at the pages' textures, so
 * Trim drops both together, and what Find returned before must not be used after it.
 */
#include "platform/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/fonts.h"
#include "platform/textures.h"

namespace platform {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 3;

/// Small letters are rasterised larger than they are drawn, so that they stay crisp between pixels.
/// Sizes come in steps, so that a text that grows does not fill the atlas.
int RasterEm(float emPixels) {
  constexpr float kSmallest = 16, kLargest = 256, kCrispFrom = 64, kStepsPerDoubling = 3;
  // An em of 20 pixels wants 30, and log2(30) * 3 = 14.7 rounds up to step 15, which is 2^5 = 32.
  // An em of 100 is past the crisp limit and becomes 102.
  const float wanted = std::max(emPixels, std::min(emPixels * 1.5f, kCrispFrom));
  const float step =
      std::ceil(std::log2(std::clamp(wanted, kSmallest, kLargest)) * kStepsPerDoubling);
  return static_cast<int>(std::lround(std::exp2(step / kStepsPerDoubling)));
}

/// A clear margin keeps the filter from reading the neighbours.
Pixels WithMargin(const Pixels& ink) {
  Pixels framed{ink.width + 2, ink.height + 2};
  framed.argb.resize(static_cast<std::size_t>(framed.width) * framed.height);
  for (int y = 0; y < ink.height; ++y) {
    std::copy_n(&ink.argb[y * ink.width], ink.width, &framed.argb[(y + 1) * framed.width + 1]);
  }
  return framed;
}

engine::Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(engine::Font font, char32_t character, float emPixels,
                                          float outline) {
  const int em = RasterEm(emPixels);
  const int outlinePixels =
      outline > 0 ? std::max(1, static_cast<int>(std::lround(std::min(outline, 0.5f) * em))) : 0;
  const auto [entry, isNew] =
      entries.try_emplace({character, em, outlinePixels, font.face, font.bold});
  if (isNew) entry->second = Add(font, character, em, outlinePixels);
  return entry->second;
}

void GlyphAtlas::Trim() {
  if (pages.size() <= kMostPages) return;
  entries.clear();
  // The fields next and rowHeight keep their old values here; Reserve resets them when it finds no
  // page.
  pages.clear();
}

GlyphAtlas::Entry GlyphAtlas::Add(engine::Font font, char32_t character, int em, int outline) {
  const GlyphPicture glyph = fonts.Rasterise(font, character, em, outline);
  const Pixels pixels = WithMargin(glyph.pixels);
  if (glyph.pixels.argb.empty() || std::max(pixels.width, pixels.height) > kPageSide) return {};

  const SDL_Rect slot = Reserve(pixels.width, pixels.height);
  SDL_UpdateTexture(pages.back().get(), &slot, pixels.argb.data(), pixels.width * 4);
  const engine::Vec2 size = Point(slot.w, slot.h), corner = Point(slot.x, slot.y);
  // One pixel of margin on each side: ink 12 high with its top 12 above the pen has a slot 14
  // high, from -1 to 13.
  const engine::Vec2 bottomLeft = Point(glyph.left - 1, glyph.top + 1 - slot.h);
  return {
      .page = pages.back().get(),
      .uv = {corner / kPageSide, (corner + size) / kPageSide},
      .box = {bottomLeft / static_cast<float>(em), (bottomLeft + size) / static_cast<float>(em)}};
}

SDL_Rect GlyphAtlas::Reserve(int width, int height) {
  // The row has to end first, since that moves next.y, which decides whether the page is full.
  if (next.x + width > kPageSide) next = {0, next.y + std::exchange(rowHeight, 0)};
  if (pages.empty() || next.y + height > kPageSide) {
    pages.push_back(
        Upload(gpu, {kPageSide, kPageSide, std::vector<std::uint32_t>(kPageSide * kPageSide)}));
    next = {};
    rowHeight = 0;
  }
  const SDL_Rect slot{next.x, next.y, width, height};
  next.x += width;
  rowHeight = std::max(rowHeight, height);
  return slot;
}

}  // namespace platform
