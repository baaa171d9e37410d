#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/font.h"
#include "engine/ui/letters.h"

namespace engine {

struct TypeStyle {
  Font font;
  float size = 0;
  float smallestSize = 0;  ///< Above zero, the text shrinks as far as this to fit its box.
  float lineHeight = 0;    ///< From baseline to baseline, in ems.
  bool wrap = true;
  Vec2 alignment;  ///< (0, 0) is the box's bottom left, (1, 1) its top right.

  friend bool operator==(const TypeStyle&, const TypeStyle&) = default;
};

struct SetLetter {
  Letter letter;
  Vec2 pen;  ///< On the baseline.
};

struct SetText {
  std::vector<SetLetter> letters;  ///< Without the blanks.
  float size = 0;                  ///< The font size, after any shrinking.
  Vec2 extent;
  Vec2 end;  ///< Where one more character would go.
};

/// Breaks letters into lines and places them in a box. Lines end at blanks and hyphens, and between
/// Japanese and Chinese characters except where that would strand a bracket or a full stop.
SetText Typeset(const std::vector<Letter>& letters, const TypeStyle& style, Rect box,
                FontMetrics& metrics);

}  // namespace engine
