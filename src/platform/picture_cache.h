#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "platform/background_decoder.h"
#include "platform/sdl.h"

namespace platform {

/// The sprites drawn lately, as textures, within a memory budget.
class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* gpu) : gpu(gpu) {}

  /// The texture for drawing the whole sprite over this many pixels: halved until no texel would be
  /// skipped. None for a damaged picture. It may change the render target.
  SDL_Texture* Find(const engine::SpriteRef& sprite, float pixelArea);

  void Expect(std::vector<engine::SpriteRef> sprites);

  /// Lets go of sprites that are gone, and of the longest unused. Call it between frames only.
  void Trim();
  /// Gives the heap's freed pages back if enough have gathered, or else makes the texture of one
  /// picture that was decoded ahead, if the budget has room for it, so that the frame that first
  /// shows it need not. Call it on a still frame, between frames only.
  void LoadAhead();

 private:
  struct Entry {
    std::size_t Bytes() const { return static_cast<std::size_t>(size.x) * size.y * 4; }

    SDL_Point size{};
    /// The picture, its half, its quarter and so on, as far as they were needed.
    std::vector<Texture> levels;
    std::uint64_t lastUsed = 0;
  };

  Entry Load(const engine::SpriteRef& sprite);
  Entry Load(const engine::SpriteRef& sprite, const Pixels& pixels);
  std::size_t Bytes() const;
  Texture Halved(SDL_Texture* texture);

  SDL_Renderer* gpu;
  std::map<std::weak_ptr<const engine::Sprite>, Entry, std::owner_less<>> entries;
  std::uint64_t frame = 0;
  /// By the textures let go of since the heap was last given back.
  std::size_t releasedBytes = 0;
  BackgroundDecoder decoder;
};

}  // namespace platform
