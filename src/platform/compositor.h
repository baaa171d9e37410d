#pragma once

#include <vector>

#include "platform/batches.h"

namespace platform {

/// Draws batches. What a shaped mask holds is drawn on a layer of its own, cut to the shape there,
/// and then laid on what is below.
class Compositor {
 public:
  explicit Compositor(SDL_Renderer* gpu) : gpu(gpu) {}

  /// Onto a texture of the viewport's size, or onto the window when there is none.
  void Draw(const Batches& frame, const Viewport& viewport, SDL_Texture* target);

 private:
  struct Scope {
    SDL_Texture* target;
    SDL_Rect clip;
    std::size_t layersInUse = 0;
    /// Set where the scope has a layer of its own.
    const std::vector<Batches::Run>* shapes = nullptr;
  };

  void Take(const Batches::Run& run);
  void Take(const Batches::Mask& mask);
  void Take(engine::EndMask);
  void Draw(const Batches::Run& run, SDL_BlendMode blend);
  /// Whether the shapes are upright rectangles side by side that fill the whole area between them.
  bool TileTheWhole(const std::vector<Batches::Run>& shapes, const SDL_Rect& area) const;

  void Aim(SDL_Texture* target, const SDL_Rect& clip);
  SDL_Texture* AimAtClearLayer(std::size_t index, const SDL_Rect& clip);
  void Lay(SDL_Texture* layer, const SDL_Rect& area, SDL_BlendMode blend);

  SDL_Renderer* gpu;
  const Batches* batches = nullptr;
  std::vector<Scope> scopes;
  engine::Vec2 layerSize;
  std::vector<Texture> layers;
};

}  // namespace platform
