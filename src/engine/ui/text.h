#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/typesetting.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Bottom, Middle, Top };
Choices ChoicesOf(Align);
Choices ChoicesOf(VerticalAlign);
Choices ChoicesOf(FontFace);

/// UTF-8 text, set in its object's rectangle. What does not fit runs over the edge.
class Text : public Graphic {
 public:
  Text() { color = kBlack; }

  std::string text;
  FontFace font = FontFace::Japanese;
  bool bold = false;
  float size = 32;
  /// Above zero, the text shrinks as far as this to fit.
  float smallestSize = 0;
  /// From baseline to baseline, as a multiple of the size.
  float lineHeight = 1.3f;
  bool wrap = true;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;

  /// Both fade with the text's own alpha. Zero width or offset means none.
  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow;
  Color shadowColor{0, 0, 0, 0.3f};

  /// Set by a text field while it is typed in.
  bool showsCaret = false;

  /// The room it takes at full size when lines may be this wide.
  Vec2 Measure(float width) const;

  void Describe(Fields& fields) override;
  void Paint(Painter& painter) const override;

 private:
  /// A text as it was last set, and from what.
  struct Galley {
    std::string text;
    TypeStyle style;
    Rect box;
    SetText set;
  };

  virtual std::vector<Letter> Read() const { return ReadPlain(text); }
  TypeStyle Style() const;
  const SetText& SetIn(std::optional<Galley>& galley, const TypeStyle& style, Rect box) const;

  mutable std::optional<Galley> painted;
  mutable std::optional<Galley> measured;
};

/// A text in which <b> and <color=...> tags take effect.
class RichText final : public Text {
  std::vector<Letter> Read() const override { return ReadTagged(text); }
};

}  // namespace engine
