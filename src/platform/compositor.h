#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/batches.h"

namespace platform {

/// Draws batches. What a shaped mask holds is drawn on a layer of its own, cut to the shape there,
/// and then laid on what is below.
///
/// A software rasteriser finishes everything that it was given before a layer that it drew can be
/// laid, so a frame with a layer between its other pictures would wait once for each. The layers
/// of the masks that lie on the frame itself are therefore drawn first, all of them, and the frame
/// after them, in one go; a layer does not depend on what lies below it.
///
/// A layer keeps what it holds after the frame, and a mask that holds the same in a later frame,
/// command for command, is laid from it without being drawn again, until anything is drawn over it.
class Compositor {
 public:
  explicit Compositor(SDL_Renderer* gpu) : gpu(gpu) {}

  /// The list's batches, onto a texture of the viewport's size, or onto the window when there is
  /// none. Given a rectangle of pixels, it leaves all beyond it as they are.
  void Draw(const Batches& frame, std::shared_ptr<const engine::DrawList> list,
            const Viewport& viewport, SDL_Texture* target, const SDL_Rect* only = nullptr);
  /// For when the card has lost the layers' pixels.
  void Forget() { held.clear(); }
  /// Whether what a layer holds is laid again; it is held all the same.
  void ReuseLayers(bool reuses) { this->reuses = reuses; }

 private:
  enum class Pass { Layers, Frame };

  struct Scope {
    SDL_Texture* target;
    SDL_Rect clip;
    std::size_t layersInUse = 0;
    /// Set where the scope has a layer of its own.
    const std::vector<Batches::Run>* shapes = nullptr;
    /// Whether this pass draws what the scope holds.
    bool isDrawn = true;
    /// Within a scope that has a layer of its own.
    bool isOnLayer = false;
    /// A layer that the first pass drew, to lay where the scope ends.
    SDL_Texture* drawnBefore = nullptr;
    /// Set where the first pass draws the mask onto one of the kept layers, to be held there.
    const Batches::Mask* holds = nullptr;
    std::size_t layer = 0;
  };

  /// The area of a layer that holds a mask as the list that it was drawn from has it.
  struct Held {
    std::size_t layer;
    SDL_Rect area;
    std::shared_ptr<const engine::DrawList> list;
    std::size_t begin, end;
    /// Whether the frame being drawn has the mask, which keeps it held.
    bool isCurrent = true;
  };

  void Take(const Batches::Run& run);
  void Take(const Batches::Mask& mask);
  void Take(engine::EndMask);
  void Draw(const Batches::Run& run, SDL_BlendMode blend);
  /// Whether the shapes are upright rectangles side by side that fill the whole area between them.
  bool TileTheWhole(const std::vector<Batches::Run>& shapes, const SDL_Rect& area) const;
  /// Cuts the layer by shapes that lie side by side, one call for each texture.
  void CutByTexture(const std::vector<Batches::Run>& shapes, const SDL_Rect& clip);
  /// The layer that keeps the area until the frame is drawn, sharing one with areas apart from it,
  /// and where one of those is also apart from what the layers hold, that one.
  std::optional<std::size_t> KeepLayerFor(const SDL_Rect& area);
  /// The kept layer that holds the mask as far as the area, if any.
  std::optional<std::size_t> LayerHolding(const Batches::Mask& mask, const SDL_Rect& area);

  void Aim(SDL_Texture* target, const SDL_Rect& clip);
  SDL_Texture* AimAtClearLayer(std::size_t index, const SDL_Rect& clip);
  void Lay(SDL_Texture* layer, const SDL_Rect& area, SDL_BlendMode blend);

  SDL_Renderer* gpu;
  const Batches* batches = nullptr;
  std::shared_ptr<const engine::DrawList> list;
  std::vector<Held> held;
  bool reuses = true;
  Pass pass = Pass::Frame;
  std::vector<Scope> scopes;
  engine::Vec2 layerSize;
  std::vector<Texture> layers;
  /// The areas on each layer that is kept for the frame, the first ones of `layers`.
  std::vector<std::vector<SDL_Rect>> kept;
  /// For each mask on the frame with shapes, in order, its layer if the first pass drew it.
  std::vector<SDL_Texture*> drawnFirst;
  std::size_t nextDrawnFirst = 0;
  std::vector<SDL_Vertex> together;
};

}  // namespace platform
