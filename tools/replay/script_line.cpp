/*
 * Cuts script text into lines of words, and reads single words as amounts or points for the verbs.
 * Pixels count from the top left with y downwards, while points count from the middle of the
 * screen with y upwards; PixelIn and AsPixel convert between them.
 */
#include "replay/script_line.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "replay/session.h"

namespace replay {
namespace {

using engine::kScreenHeight;
using engine::kScreenWidth;

// The whole word must be a finite number, so "12px", "inf" and an empty word give nothing.
std::optional<float> ParseNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

Words SplitWords(const std::string& text) {
  Words words;
  std::istringstream stream(text);
  // std::quoted keeps a quoted word with its spaces as one and drops the quotes.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

}  // namespace

std::vector<ScriptLine> SplitScript(std::string_view text, const std::string& file) {
  std::vector<ScriptLine> lines;
  std::istringstream stream{std::string(text)};
  std::string row;
  for (int number = 1; std::getline(stream, row); ++number) {
    const std::string place = fmt::format("{}:{}", file, number);
    std::string pending;
    bool inQuotes = false;
    // The added '#' ends every row, so its last command is stored by the same branch as one before
    // a comment. "tap a; wait 2 # x" gives two lines with the same place. Inside an open quote the
    // mark is swallowed, and the check after the loop reports it.
    for (const char letter : row + '#') {
      inQuotes ^= letter == '"';
      if (inQuotes || (letter != ';' && letter != '#')) {
        pending += letter;
        continue;
      }
      if (Words words = SplitWords(pending); !words.empty()) lines.push_back({place, words});
      pending.clear();
      if (letter == '#') break;
    }
    if (inQuotes) throw Failure(place + ": a quote is not closed");
  }
  return lines;
}

float NumberIn(const std::string& word) {
  const auto number = ParseNumber(word);
  if (!number || *number < 0) throw Failure(fmt::format("\"{}\" is not an amount", word));
  return *number;
}

std::optional<engine::Vec2> PixelIn(const std::string& word) {
  const std::size_t comma = word.find(',');
  if (comma == word.npos) return {};
  const auto x = ParseNumber(word.substr(0, comma)), y = ParseNumber(word.substr(comma + 1));
  if (!x || !y) return {};
  // On a screen of 750 x 1334, "375,600" becomes (0, 67).
  return engine::Vec2{*x - kScreenWidth / 2, kScreenHeight / 2 - *y};
}

std::string AsPixel(engine::Vec2 point) {
  return fmt::format("{:.0f},{:.0f}", point.x + kScreenWidth / 2, kScreenHeight / 2 - point.y);
}

}  // namespace replay
