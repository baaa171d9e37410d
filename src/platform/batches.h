#pragma once

#include <variant>
#include <vector>

#include "engine/ui/draw_list.h"
#include "platform/sdl.h"
#include "platform/viewport.h"

namespace platform {

class GlyphAtlas;
class PictureCache;

/// A frame as the card takes it: in pixels, with as few changes of texture as its order allows.
struct Batches {
  struct Run {
    SDL_Texture* texture = nullptr;
    /// Needs no blending, which costs a software rasteriser dearly.
    bool isOpaque = false;
    int first = 0;
    int count = 0;
  };

  /// Without shapes it is a plain clip.
  struct Mask {
    SDL_Rect area;
    std::vector<Run> shapes;
  };

  std::vector<std::variant<Run, Mask, engine::EndMask>> steps;
  std::vector<SDL_Vertex> vertices;
};

/// Loads whatever the list needs that is not on the card yet.
Batches MakeBatches(const engine::DrawList& list, const Viewport& viewport, PictureCache& pictures,
                    GlyphAtlas& glyphs);

/// The pixels whose centres lie in an area that is given in pixels.
SDL_Rect WholePixels(engine::Rect area);

}  // namespace platform
