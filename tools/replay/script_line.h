#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace replay {

using Words = std::vector<std::string>;

struct ScriptLine {
  std::string place;  ///< "file:line"
  Words words;
};

/// Without comments and empty lines. A semicolon ends a line too, and quotes keep a word together.
std::vector<ScriptLine> SplitScript(std::string_view text, const std::string& file);

/// A Failure unless the word is a number that is not negative.
float NumberIn(const std::string& word);

/// "375,600", a screenshot's pixel, as a point of the reference screen; and the other way.
std::optional<engine::Vec2> PixelIn(const std::string& word);
std::string AsPixel(engine::Vec2 point);

}  // namespace replay
