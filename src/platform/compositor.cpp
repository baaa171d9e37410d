/*
 * Walks the steps of a frame twice, with a stack of scopes that says where to draw, within what
 * clip, and whether to draw at all. The first pass fills layers for the shaped masks that lie on
 * the frame itself, or finds a layer that still holds the same mask. The second pass draws the
 * frame and lays those layers where their masks end. The passes share drawnFirst, which one writes
 * and the other reads in the same order, so both must judge alike which masks count. The held
 * records outlive the frame and must go whenever their pixels are overwritten.
 */
#include "platform/compositor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/damage.h"
#include "platform/textures.h"

namespace platform {
namespace {

constexpr SDL_Color kLetterbox{0x24, 0x19, 0x13, 0xff};
/// Each is as large as the window. A mask beyond them waits for the frame, as all once did.
constexpr std::size_t kMostKeptLayers = 3;

}  // namespace

void Compositor::Draw(const Batches& frame, std::shared_ptr<const engine::DrawList> drawn,
                      const Viewport& viewport, SDL_Texture* target, const SDL_Rect* only) {
  // The layers have the window's size, so a new size makes them useless, and the held records
  // point into them.
  if (std::exchange(layerSize, viewport.window) != viewport.window) {
    layers.clear();
    held.clear();
  }
  batches = &frame;
  list = std::move(drawn);
  SDL_Rect area = WholePixels(viewport.area);
  if (only && !SDL_IntersectRect(&area, only, &area)) area = {};
  // Set again for the masks that LayerHolding finds in this frame; the rest may be dropped at the
  // end.
  for (Held& one : held) one.isCurrent = false;
  const auto take = [this](const auto& one) { Take(one); };

  pass = Pass::Layers;
  kept.clear();
  drawnFirst.clear();
  // The frame's own runs are skipped in this pass, since the bottom scope is not drawn.
  scopes = {{.target = target, .clip = area, .isDrawn = false}};
  for (const auto& step : frame.steps) std::visit(take, step);

  pass = Pass::Frame;
  nextDrawnFirst = 0;
  // Layers that this pass needs for itself start after the kept ones, which still wait to be laid.
  scopes = {{.target = target, .clip = area, .layersInUse = kept.size()}};
  SDL_SetRenderTarget(gpu, target);
  SDL_SetRenderDrawColor(gpu, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  if (only) {
    // Clearing would ignore the clip.
    SDL_RenderSetClipRect(gpu, only);
    SDL_SetRenderDrawBlendMode(gpu, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(gpu, only);
  } else {
    SDL_RenderClear(gpu);
  }
  Aim(target, area);
  for (const auto& step : frame.steps) std::visit(take, step);
  // What the frame has not shown, where it was drawn, holds on to the pictures of a view that may
  // be gone.
  std::erase_if(held, [&](const Held& one) {
    // With a rectangle given, masks beyond it were clipped away and so not marked, though they may
    // still be in view. Only areas that meet the repainted part are dropped.
    return !one.isCurrent && (!only || SDL_HasIntersection(&one.area, &area));
  });
  // The held records have their own share of the list, so it lives on only as long as one of them
  // needs it.
  list.reset();
}

void Compositor::Take(const Batches::Run& run) {
  if (scopes.back().isDrawn) Draw(run, run.isOpaque ? SDL_BLENDMODE_NONE : Over());
}

void Compositor::Draw(const Batches::Run& run, SDL_BlendMode blend) {
  // Also what keeps an empty clip from drawing, since Aim does not set one.
  if (!SDL_HasIntersection(&run.bounds, &scopes.back().clip)) return;
  if (run.texture) {
    SDL_SetTextureBlendMode(run.texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(gpu, blend);
  }
  SDL_RenderGeometry(gpu, run.texture, &batches->vertices[run.first], run.count, nullptr, 0);
}

void Compositor::Take(const Batches::Mask& mask) {
  const Scope outer = scopes.back();
  Scope scope{.target = outer.target,
              .layersInUse = outer.layersInUse,
              .isDrawn = outer.isDrawn,
              .isOnLayer = outer.isOnLayer};
  // A mask needs a layer only if some of it is visible and it has shapes. The last condition
  // leaves out masks nested in one that this pass does not draw, while those on the frame count
  // even in the first pass.
  const bool isShaped = SDL_IntersectRect(&outer.clip, &mask.area, &scope.clip) &&
                        !mask.shapes.empty() && (outer.isDrawn || !outer.isOnLayer);
  if (isShaped && !outer.isOnLayer && pass == Pass::Layers) {
    const auto holding = LayerHolding(mask, scope.clip);
    const auto index = holding ? holding : KeepLayerFor(scope.clip);
    if (holding) {
      // Marks the area as taken, so that no later mask of this frame is drawn over it. The layer
      // may lie beyond those in use so far.
      if (kept.size() <= *holding) kept.resize(*holding + 1);
      kept[*holding].push_back(scope.clip);
      scope = {.target = layers[*holding].get(),
               .clip = scope.clip,
               .layersInUse = kept.size(),
               .isDrawn = false};
    } else if (index) {
      // Nested masks use layers from kept.size() on. A later mask may be given one of those, which
      // is cleared before it is drawn on.
      scope = {.target = AimAtClearLayer(*index, scope.clip),
               .clip = scope.clip,
               .layersInUse = kept.size(),
               .shapes = &mask.shapes,
               .holds = &mask,
               .layer = *index};
    }
    // One entry for each shaped mask on the frame, even without a layer, or the second pass would
    // match the wrong ones.
    drawnFirst.push_back(index ? scope.target : nullptr);
  } else if (isShaped && !outer.isOnLayer && drawnFirst.at(nextDrawnFirst++)) {
    scope.drawnBefore = drawnFirst[nextDrawnFirst - 1];
    scope.isDrawn = false;
  } else if (isShaped) {
    // Takes the next free layer and counts it, so with one in use this is layer 1 and masks within
    // it start at 2.
    scope.target = AimAtClearLayer(scope.layersInUse++, scope.clip);
    scope.shapes = &mask.shapes;
  }
  scope.isOnLayer = outer.isOnLayer || isShaped;
  if (scope.isDrawn) Aim(scope.target, scope.clip);
  // Pushed for plain clips and invisible masks too, because the end of each pops one.
  scopes.push_back(scope);
}

void Compositor::Take(engine::EndMask) {
  const Scope ended = scopes.back();
  if (ended.shapes && TileTheWhole(*ended.shapes, ended.clip)) {
    // Each pixel is under one shape at most, so the shapes cut the layer directly, in any order:
    // those of one picture together.
    CutByTexture(*ended.shapes, ended.clip);
  } else if (ended.shapes) {
    // Cutting changes only the pixels under a shape and would leave those outside it whole. The
    // shapes are therefore gathered on the next free layer, and its transparent parts are laid
    // along with the rest. The ended scope must still be on the stack, as Take draws by it.
    SDL_Texture* stencil = AimAtClearLayer(ended.layersInUse, ended.clip);
    for (const Batches::Run& shape : *ended.shapes) Take(shape);
    Aim(ended.target, ended.clip);
    Lay(stencil, ended.clip, KeepInside());
  }
  if (ended.holds) {
    // Recorded only now that the layer holds the finished, cut picture.
    held.push_back({ended.layer, ended.clip, list, ended.holds->begin, ended.holds->end});
  }
  scopes.pop_back();
  const Scope& outer = scopes.back();
  if (!outer.isDrawn) return;
  // The ended scope may have changed the target and the clip, so both are set back before anything
  // more is drawn.
  Aim(outer.target, outer.clip);
  if (ended.drawnBefore) {
    Lay(ended.drawnBefore, ended.clip, Over());
  } else if (ended.shapes) {
    Lay(ended.target, ended.clip, Over());
  }
}

void Compositor::CutByTexture(const std::vector<Batches::Run>& shapes, const SDL_Rect& clip) {
  std::vector<SDL_Texture*> done;
  for (const Batches::Run& first : shapes) {
    if (std::ranges::find(done, first.texture) != done.end()) continue;
    done.push_back(first.texture);
    together.clear();
    for (const Batches::Run& shape : shapes) {
      if (shape.texture != first.texture || !SDL_HasIntersection(&shape.bounds, &clip)) continue;
      const SDL_Vertex* corners = &batches->vertices[shape.first];
      together.insert(together.end(), corners, corners + shape.count);
    }
    if (together.empty()) continue;
    SDL_SetTextureBlendMode(first.texture, KeepInside());
    SDL_RenderGeometry(gpu, first.texture, together.data(), static_cast<int>(together.size()),
                       nullptr, 0);
  }
}

std::optional<std::size_t> Compositor::LayerHolding(const Batches::Mask& mask,
                                                    const SDL_Rect& area) {
  const std::size_t length = mask.end - mask.begin;
  if (!reuses) return {};
  for (Held& one : held) {
    SDL_Rect both{};
    if (one.layer >= kMostKeptLayers || one.end - one.begin != length ||
        !SDL_IntersectRect(&one.area, &area, &both) || !SDL_RectEquals(&both, &area)) {
      continue;
    }
    bool isSame = true;
    // Goes up to and including the end command: a mask from 4 to 9 has length 5 and six commands
    // to compare.
    for (std::size_t i = 0; isSame && i <= length; ++i) {
      isSame = IsSameCommand(*one.list, one.begin + i, *list, mask.begin + i);
    }
    if (isSame) {
      one.isCurrent = true;
      return one.layer;
    }
  }
  return {};
}

// Prefers a layer where the area disturbs neither this frame's masks nor what is held from earlier
// ones. Failing that, it gives up held pixels before it adds a layer, and with all layers in use
// and overlapped it returns nothing.
std::optional<std::size_t> Compositor::KeepLayerFor(const SDL_Rect& area) {
  const auto overlaps = [&](const SDL_Rect& other) { return SDL_HasIntersection(&area, &other); };
  const auto isApart = [&](const std::vector<SDL_Rect>& areas) {
    return std::ranges::none_of(areas, overlaps);
  };
  auto apart = std::ranges::find_if(kept, [&](const std::vector<SDL_Rect>& areas) {
    // The reference is to an element of kept, so its address gives the index.
    const auto layer = static_cast<std::size_t>(&areas - kept.data());
    return isApart(areas) && std::ranges::none_of(held, [&](const Held& one) {
             return one.layer == layer && overlaps(one.area);
           });
  });
  if (apart == kept.end()) apart = std::ranges::find_if(kept, isApart);
  if (apart == kept.end() && kept.size() == kMostKeptLayers) return {};
  if (apart == kept.end()) {
    kept.emplace_back();
    kept.back().push_back(area);
    return kept.size() - 1;
  }
  apart->push_back(area);
  return static_cast<std::size_t>(apart - kept.begin());
}

namespace {

/// The rectangle that a run draws, when it is one upright rectangle of two triangles, as a
/// picture is drawn.
std::optional<SDL_FRect> UprightRectangle(const Batches::Run& run, const SDL_Vertex* corners) {
  if (run.count != 6) return {};
  SDL_FPoint low = corners[0].position, high = low;
  for (int i = 1; i < 6; ++i) {
    low = {std::min(low.x, corners[i].position.x), std::min(low.y, corners[i].position.y)};
    high = {std::max(high.x, corners[i].position.x), std::max(high.y, corners[i].position.y)};
  }
  // Each triangle has three corners of the rectangle, and the two meet along a diagonal: its ends
  // are the corners that both have.
  std::array<int, 4> uses{};
  for (int triangle = 0; triangle < 6; triangle += 3) {
    int seen = 0;
    for (int i = triangle; i < triangle + 3; ++i) {
      const SDL_FPoint corner = corners[i].position;
      if ((corner.x != low.x && corner.x != high.x) || (corner.y != low.y && corner.y != high.y)) {
        return {};
      }
      // Numbers the corners by two bits, 1 for right and 2 for bottom. Triangles of corners 0, 1,
      // 3 and 0, 3, 2 use 0 and 3 twice, which makes those the diagonal.
      const int which = (corner.x == high.x ? 1 : 0) + (corner.y == high.y ? 2 : 0);
      // A triangle with the same corner twice has no area.
      if (seen & (1 << which)) return {};
      seen |= 1 << which;
      ++uses[which];
    }
  }
  const bool diagonal = (uses[0] == 2 && uses[3] == 2 && uses[1] == 1 && uses[2] == 1) ||
                        (uses[1] == 2 && uses[2] == 2 && uses[0] == 1 && uses[3] == 1);
  if (!diagonal || low.x == high.x || low.y == high.y) return {};
  return SDL_FRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

// The bounds must also reach the centre of each pixel in the area, because a direct cut leaves
// pixels outside the shapes as they were.
bool Compositor::TileTheWhole(const std::vector<Batches::Run>& shapes, const SDL_Rect& area) const {
  // Pieces that lie side by side, such as a frame's nine, and together fill their bounds.
  constexpr float kSlack = 0.01f;
  std::vector<SDL_FRect> pieces;
  float filled = 0;
  SDL_FRect bounds{};
  for (const Batches::Run& shape : shapes) {
    const auto piece = UprightRectangle(shape, &batches->vertices[shape.first]);
    if (!piece) return false;
    for (const SDL_FRect& other : pieces) {
      const bool apart =
          piece->x + piece->w <= other.x + kSlack || other.x + other.w <= piece->x + kSlack ||
          piece->y + piece->h <= other.y + kSlack || other.y + other.h <= piece->y + kSlack;
      if (!apart) return false;
    }
    if (pieces.empty()) {
      bounds = *piece;
    } else {
      const float right = std::max(bounds.x + bounds.w, piece->x + piece->w);
      const float bottom = std::max(bounds.y + bounds.h, piece->y + piece->h);
      bounds.x = std::min(bounds.x, piece->x), bounds.y = std::min(bounds.y, piece->y);
      bounds.w = right - bounds.x, bounds.h = bottom - bounds.y;
    }
    pieces.push_back(*piece);
    filled += piece->w * piece->h;
  }
  // Pieces that do not overlap add up to the area of their bounds only without gaps. In bounds of
  // 100 by 100 the sum must reach 9999, so a hole of 2 by 2 is refused.
  if (pieces.empty() || filled < bounds.w * bounds.h * (1 - kSlack / 100)) return false;
  // A centre on the left or top edge is drawn, one on the right or bottom edge is not.
  return bounds.x <= static_cast<float>(area.x) + 0.5f &&
         bounds.y <= static_cast<float>(area.y) + 0.5f &&
         bounds.x + bounds.w > static_cast<float>(area.x + area.w) - 0.5f &&
         bounds.y + bounds.h > static_cast<float>(area.y + area.h) - 0.5f;
}

// The target goes first, since changing it changes the clip in force. An empty clip is not set,
// and the old one stays.
void Compositor::Aim(SDL_Texture* target, const SDL_Rect& clip) {
  SDL_SetRenderTarget(gpu, target);
  if (!SDL_RectEmpty(&clip)) SDL_RenderSetClipRect(gpu, &clip);
}

SDL_Texture* Compositor::AimAtClearLayer(std::size_t index, const SDL_Rect& clip) {
  // What is held under the clip is about to be wiped, so its records go first.
  std::erase_if(held, [&](const Held& one) {
    return one.layer == index && SDL_HasIntersection(&one.area, &clip);
  });
  while (layers.size() <= index) {
    layers.push_back(NewTexture(gpu, static_cast<int>(layerSize.x), static_cast<int>(layerSize.y),
                                SDL_TEXTUREACCESS_TARGET));
    SDL_SetTextureScaleMode(layers.back().get(), SDL_ScaleModeNearest);
  }
  Aim(layers[index].get(), clip);
  // Without blending the transparent fill replaces what was there; blended, it would change
  // nothing. Only the clip is filled, as other masks may share the layer.
  SDL_SetRenderDrawBlendMode(gpu, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(gpu, 0, 0, 0, 0);
  SDL_RenderFillRect(gpu, &clip);
  return layers[index].get();
}

void Compositor::Lay(SDL_Texture* layer, const SDL_Rect& area, SDL_BlendMode blend) {
  SDL_SetTextureBlendMode(layer, blend);
  // Layer and target have the same size, so a pixel keeps its place.
  SDL_RenderCopy(gpu, layer, &area, &area);
}

}  // namespace platform
