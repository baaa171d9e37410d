/*
 * Finds the part of the screen that differs between two draw lists. FindFootprints gives the
 * pixels that each command can touch, cut to the clips and masks open around it. FindDamage
 * matches the commands of both lists from the front and from the back, and joins the footprints of
 * what is left between. Footprints are looked up by command index, so they must come from the very
 * list that they are passed with.
 */
#include "platform/damage.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/batches.h"
#include "platform/glyph_atlas.h"

namespace platform {
namespace {

using namespace engine;

SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  // A failed intersection may leave a position behind, so an empty result is zeroed.
  SDL_Rect both{};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

class Footprinter {
 public:
  Footprinter(const DrawList& list, const Viewport& viewport, GlyphAtlas& glyphs)
      : list(list), viewport(viewport), glyphs(glyphs), scopes{WholePixels(viewport.area)} {}

  SDL_Rect operator()(const Triangles& triangles) const {
    const auto vertices = std::span(list.vertices).subspan(triangles.first, triangles.count);
    if (vertices.empty()) return {};
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vertex& vertex : vertices) {
      const Vec2 pixel = viewport.toPixels.Point(vertex.position);
      low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
      high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return Within(low, high);
  }

  SDL_Rect operator()(const Glyph& glyph) const {
    // As the batches place it.
    const float scale = std::max(glyph.pen.xAxis.Length(), glyph.pen.yAxis.Length());
    const float emPixels = glyph.size * scale * viewport.PixelsPerUnit();
    // These tests have to agree with the Batcher's: a glyph that is drawn but has no footprint
    // here would be missing from the damage.
    if (!(emPixels >= 1 && glyph.color.a > 0)) return {};
    const auto& [page, uv, box] =
        glyphs.Find(glyph.font, glyph.character, emPixels, glyph.outline / glyph.size);
    if (!page) return {};
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      const Vec2 pixel =
          viewport.toPixels.Point(glyph.pen.Point((box.min + box.Size() * corner) * glyph.size));
      low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
      high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return Within(low, high);
  }

  SDL_Rect operator()(const BeginClip& clip) { return Open(clip.area); }
  SDL_Rect operator()(const BeginMask& mask) { return Open(mask.bounds); }

  SDL_Rect operator()(EndMask) {
    // An end has the footprint of its whole scope, as the opening has. The bottom scope, the
    // viewport's area, stays on the stack.
    const SDL_Rect ended = scopes.back();
    if (scopes.size() > 1) scopes.pop_back();
    return ended;
  }

 private:
  SDL_Rect Within(Vec2 low, Vec2 high) const {
    return Overlap(TouchedPixels(low, high), scopes.back());
  }

  SDL_Rect Open(Rect area) {
    const SDL_Rect inPixels = WholePixels({viewport.toPixels.Point({area.min.x, area.max.y}),
                                           viewport.toPixels.Point({area.max.x, area.min.y})});
    // Cut to the scope around it, so a nested scope cannot reach beyond its parent.
    scopes.push_back(Overlap(inPixels, scopes.back()));
    return scopes.back();
  }

  const DrawList& list;
  const Viewport& viewport;
  GlyphAtlas& glyphs;
  std::vector<SDL_Rect> scopes;
};

bool SameTriangles(const DrawList& a, const Triangles& one, const DrawList& b,
                   const Triangles& other) {
  // Compares the vertices themselves and not where they start, since a command added earlier
  // shifts them: the same six may start at 6 in one list and at 12 in the other.
  return one.sprite == other.sprite && one.count == other.count &&
         std::ranges::equal(std::span(a.vertices).subspan(one.first, one.count),
                            std::span(b.vertices).subspan(other.first, other.count));
}

bool IsScope(const DrawCommand& command) {
  return !std::holds_alternative<Triangles>(command) && !std::holds_alternative<Glyph>(command);
}

}  // namespace

void FindFootprints(const DrawList& list, const Viewport& viewport, GlyphAtlas& glyphs,
                    std::vector<SDL_Rect>& footprints) {
  Footprinter footprinter(list, viewport, glyphs);
  footprints.clear();
  for (const DrawCommand& command : list.commands) {
    // Even a command that draws nothing adds an empty rectangle, which keeps the indices in step
    // with the list.
    footprints.push_back(std::visit(footprinter, command));
  }
}

bool IsSameCommand(const DrawList& a, std::size_t inA, const DrawList& b, std::size_t inB) {
  const DrawCommand &one = a.commands[inA], &other = b.commands[inB];
  // Comes first because std::get throws on another kind.
  if (one.index() != other.index()) return false;
  if (const auto* triangles = std::get_if<Triangles>(&one)) {
    return SameTriangles(a, *triangles, b, std::get<Triangles>(other));
  }
  // Like triangles, a mask's shapes refer to vertices in their own list, so plain equality would
  // compare positions.
  if (const auto* mask = std::get_if<BeginMask>(&one)) {
    const auto& otherMask = std::get<BeginMask>(other);
    if (mask->bounds != otherMask.bounds || mask->shapes.size() != otherMask.shapes.size()) {
      return false;
    }
    for (std::size_t shape = 0; shape < mask->shapes.size(); ++shape) {
      if (!SameTriangles(a, mask->shapes[shape], b, otherMask.shapes[shape])) return false;
    }
    return true;
  }
  return one == other;
}

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEmpty(&a)) return SDL_RectEmpty(&b) ? SDL_Rect{} : b;
  if (SDL_RectEmpty(&b)) return a;
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

SDL_Rect FindDamage(const DrawList& before, const std::vector<SDL_Rect>& beforeFootprints,
                    const DrawList& now, const std::vector<SDL_Rect>& nowFootprints) {
  const std::size_t was = before.commands.size(), is = now.commands.size();
  std::size_t same = 0, sameAtEnd = 0;
  while (same < was && same < is && IsSameCommand(before, same, now, same)) ++same;
  // The limits keep the end from matching commands already matched at the front. For A A against
  // A, the front takes one and the end none, which leaves the second A as damage.
  while (sameAtEnd < was - same && sameAtEnd < is - same &&
         IsSameCommand(before, was - 1 - sameAtEnd, now, is - 1 - sameAtEnd)) {
    ++sameAtEnd;
  }
  const std::size_t wasEnd = was - sameAtEnd, isEnd = is - sameAtEnd;

  // Where clips and masks open and close at the same places, each command that stays the same
  // draws the same within the same scopes, or within scopes that changed and are repainted whole.
  bool sameScopes = wasEnd - same == isEnd - same;
  // If B in A B C became X, one command is left on either side and only B and X count. Had a clip
  // taken its place, the scopes would differ and everything in between would count.
  for (std::size_t index = same; sameScopes && index < wasEnd; ++index) {
    const DrawCommand &one = before.commands[index], &other = now.commands[index];
    sameScopes = !(IsScope(one) || IsScope(other)) || one.index() == other.index();
  }
  SDL_Rect damage{};
  for (std::size_t index = same; index < wasEnd; ++index) {
    // The test of sameScopes goes first: when the counts differ it is false, and the index might
    // not exist in the other list.
    if (!sameScopes || !IsSameCommand(before, index, now, index)) {
      damage = Joined(damage, beforeFootprints[index]);
    }
  }
  // Both footprints are needed: the old one to uncover what lay beneath, the new one to show what
  // is there now.
  for (std::size_t index = same; index < isEnd; ++index) {
    if (!sameScopes || !IsSameCommand(before, index, now, index)) {
      damage = Joined(damage, nowFootprints[index]);
    }
  }
  // Empty when the lists are the same.
  return damage;
}

}  // namespace platform
