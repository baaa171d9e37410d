#pragma once

#include <memory>

#include "engine/ui/font.h"
#include "platform/pixels.h"

namespace platform {

/// A character's ink in white, trimmed.
struct GlyphPicture {
  Pixels pixels;
  /// From the pen to the ink's top left corner, y up.
  int left = 0;
  int top = 0;
};

/// Noto Sans CJK, from wherever the system keeps its fonts. Each face is opened on first use.
class Fonts final : public engine::FontMetrics {
 public:
  /// Throws when the typeface is not installed.
  Fonts();
  ~Fonts() override;

  float Advance(engine::Font font, char32_t character) override;
  engine::LineExtent Extent(engine::Font font) override;

  /// The em and the outline are in pixels.
  GlyphPicture Rasterise(engine::Font font, char32_t character, int em, int outline);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace platform
