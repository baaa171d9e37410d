#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/font.h"

namespace engine {

struct Vertex {
  Vec2 position;  ///< On the reference screen: origin in the middle, y up.
  Vec2 uv;        ///< In the sprite's own picture: (0, 0) is its top left, (1, 1) its bottom right.
  Color color;    ///< Multiplies the picture.

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// A run of the list's vertices, three a triangle, wound either way.
struct Triangles {
  SpriteRef sprite;  ///< Plain white when empty.
  std::uint32_t first = 0;
  std::uint32_t count = 0;

  friend bool operator==(const Triangles&, const Triangles&) = default;
};

/// One character. The renderer rasterises it as finely as the window needs.
struct Glyph {
  Font font;
  char32_t character = 0;
  float size = 0;     ///< The em, in the units of `pen`.
  float outline = 0;  ///< Above zero, the shape is fattened by this much all round.
  Affine pen;         ///< To the screen, from a space with y up and its origin on the baseline.
  Color color;

  friend bool operator==(const Glyph&, const Glyph&) = default;
};

/// Until the matching EndMask, only what lies inside an upright rectangle shows.
struct BeginClip {
  Rect area;

  friend bool operator==(const BeginClip&, const BeginClip&) = default;
};

/// Until the matching EndMask, things show only as far as at least one of the shapes is opaque.
/// The shapes themselves are not drawn.
struct BeginMask {
  std::vector<Triangles> shapes;
  Rect bounds;  ///< Holds all the shapes.

  friend bool operator==(const BeginMask&, const BeginMask&) = default;
};

/// Ends the innermost clip or mask. They nest, and each narrows those around it.
struct EndMask {
  friend bool operator==(EndMask, EndMask) = default;
};

using DrawCommand = std::variant<Triangles, Glyph, BeginClip, BeginMask, EndMask>;

/// One frame's picture, back to front. Equal lists give equal pixels.
struct DrawList {
  std::vector<DrawCommand> commands;
  std::vector<Vertex> vertices;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine
