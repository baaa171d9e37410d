#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// A character of a text and the look that tags gave it.
struct Letter {
  char32_t character = 0;
  bool bold = false;
  std::optional<Color> color;
};

/// Broken UTF-8 reads as replacement characters.
std::vector<Letter> ReadPlain(std::string_view text);

/// Understands <b>, <color=yellow> and <color=#rrggbb[aa]>. Any other tag is shown as it stands.
std::vector<Letter> ReadTagged(std::string_view text);

}  // namespace engine
