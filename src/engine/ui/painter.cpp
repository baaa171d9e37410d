/*
 * Shapes are brought to the screen through the current space and tint, dropped if they are
 * transparent or out of sight, and appended to the draw list. Mask and Unmask must come in pairs:
 * they keep a stack whose top holds the rectangle still visible, which the sight tests use. While
 * a mask is traced, Commit gathers triangles as its shapes instead of drawing them.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/ui/bounds.h"

namespace engine {
namespace {

constexpr int kMostStepsPerCorner = 20;

// Rectangles that lie apart give a negative size, which InSight takes as nothing to see.
Rect Common(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Exact comparison works here because the bounds are taken from these same vertices.
bool IsUprightQuad(std::span<const Vertex> vertices, const Rect& bounds) {
  return vertices.size() == 6 && std::ranges::all_of(vertices, [&](const Vertex& vertex) {
           const auto [x, y] = vertex.position;
           return (x == bounds.min.x || x == bounds.max.x) &&
                  (y == bounds.min.y || y == bounds.max.y);
         });
}

}  // namespace

// The whole reference screen lies at the bottom of the stack, so there is a visible rectangle even
// outside all masks.
Painter::Painter(DrawList& list, float pixelsPerUnit)
    : list(list),
      pixelsPerUnit(pixelsPerUnit),
      masks{{Rect::Around({}, {kScreenWidth, kScreenHeight})}} {}

// `part` is measured from the bottom of the picture while uv starts at its top, hence the flip: a
// part from 0 to 1 gives the lower edge a v of 1.
void Painter::Quad(const SpriteRef& picture, Rect area, Color color, Rect part) {
  Quad(picture, {{{area.min, {part.min.x, 1 - part.min.y}, color},
                  {{area.max.x, area.min.y}, {part.max.x, 1 - part.min.y}, color},
                  {area.max, {part.max.x, 1 - part.max.y}, color},
                  {{area.min.x, area.max.y}, {part.min.x, 1 - part.max.y}, color}}});
}

void Painter::Quad(const SpriteRef& picture, std::array<Vertex, 4> corners) {
  for (Vertex& corner : corners) corner = OnScreen(corner);
  const auto& [a, b, c, d] = corners;
  if (std::max({a.color.a, b.color.a, c.color.a, d.color.a}) <= 0) return;
  if (!InSight({a.position, b.position, c.position, d.position})) return;

  const std::size_t first = list.vertices.size();
  list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
  Commit(picture, first);
}

void Painter::RoundedQuad(const SpriteRef& picture, Rect area, float radius, float softness,
                          Color color) {
  const Vec2 size = area.Size();
  // The determinant scales areas, so its root scales lengths: an object doubled both ways has 4,
  // which doubles the pixels to a unit.
  const float pixels = pixelsPerUnit * std::sqrt(std::abs(space.Determinant()));
  if (color.a * tint.a <= 0 || size.x <= 0 || size.y <= 0 || pixels <= 0) return;

  // Half the width of the fading band, which lies astride the edge. A softness of 10 is solid up
  // to 5 inside and clear from 5 outside. The band is at least a pixel wide, which smooths hard
  // edges.
  const float fade = std::max(softness, 1 / pixels) / 2;
  const Rect reach = Rect::Around(area.Centre(), size + Vec2{fade, fade} * 2);
  if (!InSight({space.Point(reach.min), space.Point({reach.max.x, reach.min.y}),
                space.Point(reach.max), space.Point({reach.min.x, reach.max.y})})) {
    return;
  }

  radius = std::min({std::max(radius, fade), size.x / 2, size.y / 2});
  const auto vertexAt = [&](Vec2 p, float opacity) {
    // The band reaches beyond the area, where the picture's edge is repeated.
    const Vec2 uv{std::clamp((p.x - area.min.x) / size.x, 0.f, 1.f),
                  std::clamp((area.max.y - p.y) / size.y, 0.f, 1.f)};
    return OnScreen({p, uv, color.WithAlpha(color.a * opacity)});
  };

  // Chords this short stay within a sixth of a pixel of the true arc.
  const int steps = static_cast<int>(
      std::clamp<float>(std::ceil(1.4f * std::sqrt(radius * pixels)), 2, kMostStepsPerCorner));
  // A radius of 10 at 2 pixels a unit takes 7 steps of about 12.9 degrees.
  const Affine turn = Affine::FromPose({}, 90.f / static_cast<float>(steps), {1, 1});
  const Vec2 toArcCentre = size / 2 - Vec2{radius, radius};
  const Vertex middle = vertexAt(area.Centre(), 1);
  const std::size_t first = list.vertices.size();

  const auto rimAt = [&](Vec2 corner, Vec2 outward) {
    const Vec2 centre = area.Centre() + toArcCentre * corner;
    return std::pair{vertexAt(centre + outward * std::max(radius - fade, 0.f), 1),
                     vertexAt(centre + outward * (radius + fade), 0)};
  };
  // The rim starts where the loop below ends, at the right of the bottom right corner, so it
  // closes on itself.
  auto last = rimAt({1, -1}, {1, 0});
  const auto extendRim = [&](Vec2 corner, Vec2 outward) {
    const auto next = rimAt(corner, outward);
    const auto& [solid, clear] = next;
    // One triangle fills from the middle to the solid rim, and two make the fading band outside
    // it.
    list.vertices.insert(list.vertices.end(), {middle, last.first, solid, last.first, last.second,
                                               clear, last.first, clear, solid});
    last = next;
  };

  for (Vec2 side{1, 0}; const Vec2 corner : {Vec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
    Vec2 outward = side;
    for (int step = 0; step < steps; ++step, outward = turn.Direction(outward)) {
      extendRim(corner, outward);
    }
    // The exact direction replaces the one turned step by step, whose rounding errors would add
    // up. The next corner starts from it, and its first piece spans the straight side between
    // them.
    side = {-side.y, side.x};
    extendRim(corner, side);
  }
  Commit(picture, first);
}

void Painter::Write(Glyph glyph) {
  glyph.pen = space * glyph.pen;
  glyph.color = glyph.color * tint;
  // The glyph's true shape is not known here, so a box reaching one and a half ems each way from
  // the pen stands in for it.
  const Vec2 across = glyph.pen.xAxis * (glyph.size * 1.5f);
  const Vec2 up = glyph.pen.yAxis * (glyph.size * 1.5f);
  const Vec2 pen = glyph.pen.origin;
  if (glyph.color.a > 0 &&
      InSight({pen - across - up, pen + across - up, pen + across + up, pen - across + up})) {
    list.commands.emplace_back(glyph);
  }
}

void Painter::Mask(const std::function<void()>& trace) {
  const std::size_t first = list.vertices.size();
  // A fade around the mask must not weaken its shapes. The tint is still white on return.
  tint = kWhite;
  tracing = true;
  trace();
  tracing = false;

  std::vector<Triangles> shapes = std::exchange(traced, {});
  const auto vertices = std::span(list.vertices).subspan(first);
  const Rect bounds = BoundsOf(vertices, &Vertex::position);
  // Notes where the lists stood before the mask, so that Unmask can take it back.
  masks.push_back({Common(bounds, masks.back().visible), list.commands.size(), first});

  // A plain upright rectangle needs no shapes, just a clip, and its vertices are dropped. Other
  // shapes keep theirs, as they refer to them by index.
  if (shapes.empty() || (!shapes.front().sprite && IsUprightQuad(vertices, bounds))) {
    list.vertices.resize(first);
    list.commands.emplace_back(BeginClip{bounds});
  } else {
    list.commands.emplace_back(BeginMask{std::move(shapes), bounds});
  }
}

void Painter::Unmask() {
  const OpenMask mask = masks.back();
  masks.pop_back();
  // If nothing was added after the opening command, the mask is removed whole. Nested empty masks
  // vanish in the same way, from the inside out.
  if (list.commands.size() > mask.command + 1) {
    list.commands.emplace_back(EndMask{});
  } else {
    list.commands.pop_back();
    list.vertices.resize(mask.firstVertex);
  }
}

Vertex Painter::OnScreen(const Vertex& vertex) const {
  return {space.Point(vertex.position), vertex.uv, vertex.color * tint};
}

bool Painter::InSight(std::initializer_list<Vec2> pointsOnScreen) const {
  const Vec2 seen = Common(BoundsOf(pointsOnScreen), masks.back().visible).Size();
  return seen.x > 0 && seen.y > 0;
}

/// Triangles of the same picture join the run before them, so that they are drawn in one go.
void Painter::Commit(const SpriteRef& picture, std::size_t firstVertex) {
  const auto first = static_cast<std::uint32_t>(firstVertex);
  const auto count = static_cast<std::uint32_t>(list.vertices.size()) - first;
  if (tracing) {
    traced.push_back({picture, first, count});
    return;
  }
  auto* run = list.commands.empty() ? nullptr : std::get_if<Triangles>(&list.commands.back());
  // Joining needs the new vertices to follow the run's own directly. They do, because a mask that
  // leaves vertices behind also leaves a command in between.
  if (run && run->sprite == picture) {
    run->count += count;
  } else {
    list.commands.emplace_back(Triangles{picture, first, count});
  }
}

}  // namespace engine
