/*
 * Text is read from the front of a view that shrinks as characters and tags are taken off it.
 * ReadTagged tries a tag first at each place and otherwise takes one character, which gets the
 * look of the tags open at that point.
 */
#include "engine/ui/letters.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", kBlack},         {"white", kWhite},   {"red", {1, 0, 0}}, {"green", {0, 0.5f, 0}},
    {"yellow", {1, 0.92f, 0}}, {"blue", {0, 0, 1}}, {"cyan", {0, 1, 1}}};

// Needs a text that is not empty, and takes at least one byte of it, so the loops that call it
// come to an end.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // One leading 1 marks a continuation byte without a lead; more than four begin no UTF-8
  // sequence.
  if (length == 1 || length > 4) return kReplacement;

  // The bytes E3 81 82 have a length of 3: the lead keeps 3, then the next two bytes make it 0xC1
  // and 0x3042.
  char32_t character = lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, as it may begin the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character <= 0x10FFFF ? character : kReplacement;
}

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (value == name) return color;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
  std::uint32_t rgba = 0;
  const char* end = value.data() + value.size();
  // Parsing stops at the first character that is no hex digit, so anything short of the end is
  // refused.
  if (std::from_chars(value.data() + 1, end, rgba, 16).ptr != end) return {};
  // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
  if (value.size() == 7) rgba = rgba << 8 | 0xFF;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at some point of a text.
struct OpenTags {
  // A count and not a flag, so that closing an inner bold tag leaves the outer one in force.
  int bold = 0;
  std::vector<Color> colors;

  /// False when the text does not begin with a tag that means something here.
  bool Take(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const std::size_t close = text.find('>');
    // On failure the text is untouched, and its bracket is then read as an ordinary character. A
    // closing tag with nothing open ends up here too.
    if (close == text.npos || !Apply(text.substr(1, close - 1))) return false;
    text.remove_prefix(close + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (tag.starts_with(kColor)) {
      const auto color = ReadColor(tag.substr(kColor.size()));
      if (!color) return false;
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::vector<Letter> ReadPlain(std::string_view text) {
  std::vector<Letter> letters;
  while (!text.empty()) letters.push_back({TakeCharacter(text)});
  return letters;
}

std::vector<Letter> ReadTagged(std::string_view text) {
  std::vector<Letter> letters;
  OpenTags open;
  while (!text.empty()) {
    if (open.Take(text)) continue;
    letters.push_back({TakeCharacter(text), open.bold > 0});
    if (!open.colors.empty()) letters.back().color = open.colors.back();
  }
  return letters;
}

}  // namespace engine
