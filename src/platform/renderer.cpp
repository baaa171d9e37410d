#include "platform/renderer.h"

#include <png.h>

#include <bit>

#include "platform/compositor.h"
#include "platform/glyph_atlas.h"
#include "platform/picture_cache.h"
#include "platform/textures.h"
#include "platform/window.h"

namespace platform {
namespace {

SDL_Renderer* OpenGpu(Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (window.IsOnDisplay() ? SDL_RENDERER_PRESENTVSYNC : 0);
  return Checked(SDL_CreateRenderer(window.Native(), -1, flags), "draw with OpenGL");
}

}  // namespace

struct Renderer::State {
  State(Window& window, Fonts& fonts)
      : window(window), gpu(OpenGpu(window)), glyphs(gpu.get(), fonts) {}

  void Draw(const engine::DrawList& list, const Viewport& viewport, SDL_Texture* target) {
    glyphs.Trim();
    compositor.Draw(MakeBatches(list, viewport, pictures, glyphs), viewport, target);
  }

  Window& window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> gpu;
  GlyphAtlas glyphs;
  PictureCache pictures{gpu.get()};
  Compositor compositor{gpu.get()};
  engine::DrawList shown;
};

Renderer::Renderer(Window& window, Fonts& fonts) : state(std::make_unique<State>(window, fonts)) {}
Renderer::~Renderer() = default;

bool Renderer::Present(const engine::DrawList& list) {
  if (!state->window.TakeDamage() && list == state->shown) {
    // A still frame has time to spare for the pictures that may come next.
    state->pictures.LoadAhead();
    return false;
  }
  state->Draw(list, state->window.View(), nullptr);
  SDL_RenderPresent(state->gpu.get());
  state->shown = list;
  state->pictures.Trim();
  return true;
}

Pixels Renderer::Capture(const engine::DrawList& list) {
  SDL_Renderer* gpu = state->gpu.get();
  const Viewport viewport = state->window.View();
  const SDL_Rect window = WholePixels({{}, viewport.window}), area = WholePixels(viewport.area);
  const Texture target = NewTexture(gpu, window.w, window.h, SDL_TEXTUREACCESS_TARGET);
  state->Draw(list, viewport, target.get());

  Pixels pixels{area.w, area.h};
  pixels.argb.resize(static_cast<std::size_t>(area.w) * area.h);
  if (SDL_RenderReadPixels(gpu, &area, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), area.w * 4)) {
    ThrowSdlError("read the screen");
  }
  SDL_SetRenderTarget(gpu, nullptr);
  state->pictures.Trim();
  return pixels;
}

void Renderer::Expect(std::vector<engine::SpriteRef> sprites) {
  if (!sprites.empty()) state->pictures.Expect(std::move(sprites));
}

std::string EncodePng(Pixels pixels) {
  for (std::uint32_t& pixel : pixels.argb) pixel |= 0xff000000;
  png_image image{
      .version = PNG_IMAGE_VERSION,
      .width = static_cast<png_uint_32>(pixels.width),
      .height = static_cast<png_uint_32>(pixels.height),
      .format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB,
      .flags = PNG_IMAGE_FLAG_FAST};
  std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = png.size();
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.argb.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode the capture: ") + image.message);
  }
  png.resize(size);
  return png;
}

}  // namespace platform
