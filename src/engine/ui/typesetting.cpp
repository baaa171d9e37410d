/*
 * Breaks letters into lines and gives each visible one a pen position in the box. Advances are
 * looked up once and kept in ems, so that lines can be broken again at a smaller size without
 * asking the font. Set tries the full size first, shrinks while the lines do not fit, and places
 * the last attempt. Lines refer to letters by index, so letters and advances must stay in step.
 */
#include "engine/ui/typesetting.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Keeps a text from wrapping in a box that was cut to its own width.
constexpr float kSlack = 0.01f;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…‥）］｝〉》」』】〕’”々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛〈《「『【〔‘“([{";

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

/// Korean is left out: like English, it is written with blanks and breaks at them.
bool IsWrittenWithoutBlanks(char32_t c) {
  return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF9F) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// The first rule that applies decides. A blank stays at the end of its line, and a break after a
// blank is allowed even before a character that otherwise never comes first.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U'-' || IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after);
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;  ///< In ems, without the blanks at its end.
  bool splitsWord = false;
};

class Typesetter {
 public:
  Typesetter(const std::vector<Letter>& letters, const TypeStyle& style, Rect box,
             FontMetrics& metrics)
      : letters(letters), style(style), box(box), extent(metrics.Extent(style.font)) {
    for (const Letter& letter : letters) {
      const Font font{style.font.face, style.font.bold || letter.bold};
      // A line break has no width but still takes an entry, which keeps the indexes equal.
      advances.push_back(letter.character == U'\n' ? 0 : metrics.Advance(font, letter.character));
    }
  }

  SetText Set() const {
    float size = style.size;
    std::vector<Line> lines = BreakLines(size);
    while (style.smallestSize > 0 && size > style.smallestSize && !Fits(lines, size)) {
      // From 32 the sizes run 32, 30.72, 29.49 and so on, and the last try is exactly the smallest
      // size. What does not fit even then is placed all the same.
      size = std::max(style.smallestSize, size * 0.96f);
      lines = BreakLines(size);
    }
    return Place(lines, size);
  }

 private:
  std::vector<Line> BreakLines(float size) const {
    const float room =
        style.wrap ? (box.Size().x + kSlack) / size : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (std::size_t begin = 0;;) {
      const Line line = lines.emplace_back(FillLine(begin, room));
      if (line.end == letters.size()) return lines;
      // A line break is stepped over; a wrapped line's end is already the next line's first
      // letter. Text that ends in a line break gets an empty last line, and empty text gets one
      // empty line, which Measure needs to take a maximum.
      begin = letters[line.end].character == U'\n' ? line.end + 1 : line.end;
    }
  }

  Line FillLine(std::size_t begin, float room) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < letters.size(); ++line.end) {
      const char32_t character = letters[line.end].character;
      if (character == U'\n') break;
      const bool first = line.end == begin;
      // Remembers the line as it stood before this letter. With advances of 0.5 and room for 2.6,
      // "ab cd ef" overflows at e and returns to the break before it: letters 0 to 5, width 2.5.
      if (!first && MayBreakBetween(letters[line.end - 1].character, character)) atLastBreak = line;
      pen += advances[line.end];
      if (IsBlank(character)) continue;
      // The first letter is taken however wide it is; otherwise the line would stay empty and
      // BreakLines would never end.
      if (pen > room && !first) {
        // Marks only a line cut where no break was allowed, since the remembered copy was taken
        // earlier. Fits refuses such a line, so text shrinks before a word is split.
        line.splitsWord = true;
        return atLastBreak.value_or(line);
      }
      line.width = pen;
    }
    return line;
  }

  Vec2 Measure(const std::vector<Line>& lines, float size) const {
    return Vec2{std::ranges::max(lines, {}, &Line::width).width,
                static_cast<float>(lines.size()) * style.lineHeight} *
           size;
  }

  bool Fits(const std::vector<Line>& lines, float size) const {
    const Vec2 spare = box.Size() - Measure(lines, size);
    return spare.x >= -kSlack && spare.y >= -kSlack &&
           std::ranges::none_of(lines, &Line::splitsWord);
  }

  SetText Place(const std::vector<Line>& lines, float size) const {
    SetText set{.size = size, .extent = Measure(lines, size)};
    const float top = box.max.y - (box.Size().y - set.extent.y) * (1 - style.alignment.y);
    // Centres the font's ascent and descent in the line. With a line height of 1.3, ascent 0.9 and
    // descent 0.2, the baseline lies 1 em below the top, leaving 0.1 em free on either side.
    float baseline = top - (style.lineHeight + extent.ascent - extent.descent) / 2 * size;
    for (const Line& line : lines) {
      set.end = {box.min.x + (box.Size().x - line.width * size) * style.alignment.x, baseline};
      for (std::size_t i = line.begin; i < line.end; ++i) {
        // Blanks are not kept but still move the pen, so a caret at the end follows typed blanks.
        if (!IsBlank(letters[i].character)) set.letters.push_back({letters[i], set.end});
        set.end.x += advances[i] * size;
      }
      baseline -= style.lineHeight * size;
    }
    return set;
  }

  // Letters and style are only referred to, so a Typesetter must not outlive them.
  const std::vector<Letter>& letters;
  const TypeStyle& style;
  Rect box;
  LineExtent extent;
  std::vector<float> advances;
};

}  // namespace

SetText Typeset(const std::vector<Letter>& letters, const TypeStyle& style, Rect box,
                FontMetrics& metrics) {
  return Typesetter(letters, style, box, metrics).Set();
}

}  // namespace engine
