#pragma once

#include <vector>

#include "engine/ui/draw_list.h"
#include "platform/sdl.h"
#include "platform/viewport.h"

namespace platform {

class GlyphAtlas;

/// For each command of a list, the pixels that it can change, within the clips and masks around
/// it: for a picture or a glyph, those its triangles touch; for a clip or a mask, all that it lets
/// through; for the end of one, all that the one it ends let through. Empty for what draws nothing.
void FindFootprints(const engine::DrawList& list, const Viewport& viewport, GlyphAtlas& glyphs,
                    std::vector<SDL_Rect>& footprints);

/// The smallest rectangle outside which both lists leave the same pixels, each with its footprints.
/// Empty when they show the same.
SDL_Rect FindDamage(const engine::DrawList& before, const std::vector<SDL_Rect>& beforeFootprints,
                    const engine::DrawList& now, const std::vector<SDL_Rect>& nowFootprints);

/// Whether two commands, each of its own list, draw the same.
bool IsSameCommand(const engine::DrawList& a, std::size_t inA, const engine::DrawList& b,
                   std::size_t inB);

/// The union, where an empty rectangle adds nothing.
SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace platform
