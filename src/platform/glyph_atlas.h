#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/font.h"
#include "platform/sdl.h"

namespace platform {

class Fonts;

/// The characters drawn lately, packed in rows onto a few textures.
class GlyphAtlas {
 public:
  struct Entry {
    SDL_Texture* page = nullptr;  ///< None for a character without ink.
    engine::Rect uv;
    engine::Rect box;  ///< Around the pen in ems, y up.
  };

  GlyphAtlas(SDL_Renderer* gpu, Fonts& fonts) : gpu(gpu), fonts(fonts) {}

  /// Fine enough to be drawn with an em of this many pixels. The outline is in ems.
  const Entry& Find(engine::Font font, char32_t character, float emPixels, float outline);

  /// Starts afresh once it has grown large. Call it between frames only.
  void Trim();

 private:
  using Key = std::tuple<char32_t, int, int, engine::FontFace, bool>;

  Entry Add(engine::Font font, char32_t character, int em, int outline);
  SDL_Rect Reserve(int width, int height);

  SDL_Renderer* gpu;
  Fonts& fonts;
  std::map<Key, Entry> entries;
  std::vector<Texture> pages;
  SDL_Point next{};
  int rowHeight = 0;
};

}  // namespace platform
