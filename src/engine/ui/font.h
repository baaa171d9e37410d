#pragma once

#include <cstdint>

namespace engine {

/// The regional cuts of the game's one typeface. Each also covers the Latin alphabet.
enum class FontFace : std::uint8_t { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct Font {
  FontFace face = FontFace::Japanese;
  bool bold = false;

  friend constexpr bool operator==(Font, Font) = default;
};

/// How far a line reaches above and below its baseline, in ems. Both are positive.
struct LineExtent {
  float ascent = 0;
  float descent = 0;
};

/// What setting text needs to know about the fonts. Answers are unhinted and in ems (fractions of
/// the font size), so text breaks at the same places in a window of any size.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  /// How far the pen moves after a character.
  virtual float Advance(Font font, char32_t character) = 0;
  virtual LineExtent Extent(Font font) = 0;
};

}  // namespace engine
