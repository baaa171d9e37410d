#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/ui/draw_list.h"

namespace engine {

/// Writes shapes into a draw list, leaving out what is transparent or out of sight. A shape
/// without a picture is plain white.
class Painter {
 public:
  /// The part of a picture to show, with y up: (0, 0) is its bottom left, (1, 1) its top right.
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  Painter(DrawList& list, float pixelsPerUnit);

  /// Takes the positions of the shapes that follow to the screen.
  Affine space;
  /// Multiplies their colours.
  Color tint;

  void Quad(const SpriteRef& picture, Rect area, Color color, Rect part = kWholePicture);
  /// The corners go round the quad.
  void Quad(const SpriteRef& picture, std::array<Vertex, 4> corners);
  /// The edge fades out over `softness`, and over one pixel at least.
  void RoundedQuad(const SpriteRef& picture, Rect area, float radius, float softness, Color color);
  void Write(Glyph glyph);

  /// Until `Unmask`, things show only inside the shapes that `trace` paints.
  void Mask(const std::function<void()>& trace);
  void Unmask();

 private:
  struct OpenMask {
    Rect visible;
    std::size_t command = 0;
    std::size_t firstVertex = 0;
  };

  Vertex OnScreen(const Vertex& vertex) const;
  bool InSight(std::initializer_list<Vec2> pointsOnScreen) const;
  void Commit(const SpriteRef& picture, std::size_t firstVertex);

  DrawList& list;
  float pixelsPerUnit;
  std::vector<OpenMask> masks;
  bool tracing = false;
  std::vector<Triangles> traced;
};

}  // namespace engine
