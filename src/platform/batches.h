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
/// Within a clip or a mask, a run of one texture takes in a later one of the same texture when
/// nothing drawn between them touches the later one's pixels, so that the order of what does
/// overlap holds.
struct Batches {
  struct Run {
    SDL_Texture* texture = nullptr;
    /// Needs no blending, which costs a software rasteriser dearly.
    bool isOpaque = false;
    int first = 0;
    int count = 0;
    /// Holds every pixel that its triangles can touch.
    SDL_Rect bounds{};
  };

  /// Without shapes it is a plain clip.
  struct Mask {
    SDL_Rect area;
    std::vector<Run> shapes;
    /// Where it begins and ends in the draw list.
    std::size_t begin = 0, end = 0;
  };

  std::vector<std::variant<Run, Mask, engine::EndMask>> steps;
  std::vector<SDL_Vertex> vertices;
};

/// Loads whatever the list needs that is not on the card yet.
Batches MakeBatches(const engine::DrawList& list, const Viewport& viewport, PictureCache& pictures,
                    GlyphAtlas& glyphs);

/// The pixels whose centres lie in an area that is given in pixels.
SDL_Rect WholePixels(engine::Rect area);

/// Every pixel that a triangle within these corners can touch, with one to spare all round for
/// what rounding the card may do.
SDL_Rect TouchedPixels(engine::Vec2 low, engine::Vec2 high);

}  // namespace platform
