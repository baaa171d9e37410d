/*
 * Goes through a draw list once, in drawing order, to find the runs of triangles that need not be
 * drawn. A stack of scopes tracks the clip and whether a mask is around, and a list keeps the
 * bounds of each earlier run, cut to its clip. A large opaque rectangle marks those earlier runs
 * that lie wholly within it.
 */
#include "platform/occlusion.h"

#include <algorithm>
#include <span>

#include "engine/assets/sprite.h"
#include "platform/pixels.h"

namespace platform {
namespace {

using namespace engine;

constexpr Rect kWholeScreen = Rect::Around({}, {kScreenWidth, kScreenHeight});
/// Smaller things hide too little to be worth testing against.
constexpr float kSmallestCover = 300 * 300;

struct Scope {
  Rect clip;
  // Set inside a mask, also for clips nested in it: the mask may let only part through, so nothing
  // there counts as cover.
  bool isShaped = false;
};

Rect Overlap(Rect a, Rect b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Rectangles that miss each other overlap in one with negative sides. Each side is cut to zero by
// itself, since two negative ones would multiply to a positive area.
float AreaOf(Rect rect) { return std::max(rect.Size().x, 0.f) * std::max(rect.Size().y, 0.f); }

Rect BoundsOf(std::span<const Vertex> vertices) {
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    const auto [x, y] = vertex.position;
    bounds = {{std::min(bounds.min.x, x), std::min(bounds.min.y, y)},
              {std::max(bounds.max.x, x), std::max(bounds.max.y, y)}};
  }
  return bounds;
}

bool IsOpaqueRectangle(const Triangles& run, std::span<const Vertex> vertices, Rect bounds) {
  const auto isSolidCorner = [&](const Vertex& vertex) {
    const auto [x, y] = vertex.position;
    return vertex.color.a >= 1 && (x == bounds.min.x || x == bounds.max.x) &&
           (y == bounds.min.y || y == bounds.max.y);
  };
  return run.count == 6 && std::ranges::all_of(vertices, isSolidCorner) &&
         (!run.sprite || IsOpaquePicture(run.sprite->encoded));
}

}  // namespace

std::vector<bool> FindUnseen(const DrawList& list) {
  std::vector<bool> unseen(list.commands.size());
  std::vector<std::pair<std::size_t, Rect>> showing;
  std::vector<Scope> scopes{{kWholeScreen}};

  for (std::size_t index = 0; index < list.commands.size(); ++index) {
    const DrawCommand& command = list.commands[index];
    const Scope scope = scopes.back();
    if (const auto* clip = std::get_if<BeginClip>(&command)) {
      scopes.push_back({Overlap(scope.clip, clip->area), scope.isShaped});
    } else if (const auto* mask = std::get_if<BeginMask>(&command)) {
      scopes.push_back({Overlap(scope.clip, mask->bounds), true});
    } else if (std::holds_alternative<EndMask>(command)) {
      scopes.pop_back();
    } else if (const auto* run = std::get_if<Triangles>(&command); run && run->count > 0) {
      const auto vertices = std::span(list.vertices).subspan(run->first, run->count);
      const Rect bounds = BoundsOf(vertices), shown = Overlap(scope.clip, bounds);
      if (!scope.isShaped && AreaOf(shown) >= kSmallestCover &&
          IsOpaqueRectangle(*run, vertices, bounds)) {
        // This run is not in the list yet, so it cannot hide itself. An area that two covers hide
        // only together is not marked.
        for (const auto& [behind, area] : showing) {
          if (shown.Contains(area.min) && shown.Contains(area.max)) unseen[behind] = true;
        }
      }
      unseen[index] = AreaOf(shown) == 0;
      showing.emplace_back(index, shown);
    }
  }
  return unseen;
}

}  // namespace platform
