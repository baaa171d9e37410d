/*
 * Sets a text into placed letters and paints them in layers: shadow, outline, then the letters
 * themselves. Painting and measuring both go through SetIn, which sets the text again only when
 * something it was set from has changed. Each keeps a galley of its own, so measuring does not
 * throw away what painting will need.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"
#include "engine/ui/screen.h"

namespace engine {

Choices ChoicesOf(Align) {
  static constexpr std::string_view kNames[] = {"Left", "Centre", "Right"};
  return kNames;
}

Choices ChoicesOf(VerticalAlign) {
  static constexpr std::string_view kNames[] = {"Bottom", "Middle", "Top"};
  return kNames;
}

Choices ChoicesOf(FontFace) {
  static constexpr std::string_view kNames[] = {"Japanese", "Korean", "SimplifiedChinese",
                                                "TraditionalChinese"};
  return kNames;
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text)("font", font)("bold", bold)("size", size)("smallestSize", smallestSize);
  fields("lineHeight", lineHeight)("wrap", wrap)("align", align)("verticalAlign", verticalAlign);
  fields("outline", outline)("outlineColor", outlineColor);
  fields("shadow", shadow)("shadowColor", shadowColor);
}

Vec2 Text::Measure(float width) const {
  TypeStyle style = Style();
  // The box below has no height, so with shrinking left on nothing would fit and the size would
  // fall to the smallest.
  style.smallestSize = 0;
  return SetIn(measured, style, {{}, {width, 0}}).extent;
}

void Text::Paint(Painter& painter) const {
  if (color.a <= 0 || size <= 0) return;
  const SetText& set = SetIn(painted, Style(), Area());

  // Whole passes, so that no letter's outline covers its neighbour.
  const auto write = [&](Vec2 offset, float fatten, std::optional<Color> paint) {
    for (const auto& [letter, pen] : set.letters) {
      // A pass's paint beats the letter's own colour, which beats the text's. The text's alpha is
      // left out here because it is multiplied in below: 0.5 would otherwise come out as 0.25.
      const Color own = paint ? *paint : letter.color.value_or(color.WithAlpha(1));
      painter.Write({.font = {font, bold || letter.bold},
                     .character = letter.character,
                     .size = set.size,
                     .outline = fatten,
                     .pen = {.origin = pen + offset},
                     .color = own.WithAlpha(own.a * color.a)});
    }
  };
  if (shadow != Vec2{}) write(shadow, outline, shadowColor);
  if (outline > 0) write({}, outline, outlineColor);
  write({}, 0, std::nullopt);

  if (showsCaret) {
    painter.Quad({}, Rect::Around(set.end + Vec2{2, set.size * 0.38f}, {2, set.size}), color);
  }
}

TypeStyle Text::Style() const {
  // Relies on the enumerators counting 0, 1, 2: Right and Middle become (1, 0.5).
  const Vec2 halves{static_cast<float>(align), static_cast<float>(verticalAlign)};
  return {{font, bold}, size, smallestSize, lineHeight, wrap, halves / 2};
}

const SetText& Text::SetIn(std::optional<Galley>& galley, const TypeStyle& style, Rect box) const {
  // Whatever else comes to affect the setting must be compared here too, or a stale one is
  // painted. The reference returned holds until this galley is next replaced.
  if (!galley || galley->text != text || galley->style != style || galley->box != box) {
    galley = Galley{text, style, box, Typeset(Read(), style, box, TheScreen().Fonts())};
  }
  return galley->set;
}

}  // namespace engine
