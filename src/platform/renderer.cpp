#include "platform/renderer.h"

#include <png.h>

#include <bit>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "platform/compositor.h"
#include "platform/damage.h"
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

  void Draw(const std::shared_ptr<const engine::DrawList>& list, const Viewport& viewport,
            SDL_Texture* target, const SDL_Rect* only = nullptr) {
    compositor.Draw(MakeBatches(*list, viewport, pictures, glyphs), list, viewport, target, only);
  }

  SDL_Texture* Kept(const Viewport& viewport) {
    const int width = static_cast<int>(viewport.window.x),
              height = static_cast<int>(viewport.window.y);
    int keptWidth = 0, keptHeight = 0;
    if (kept) SDL_QueryTexture(kept.get(), nullptr, nullptr, &keptWidth, &keptHeight);
    if (keptWidth != width || keptHeight != height) {
      kept = NewTexture(gpu.get(), width, height, SDL_TEXTUREACCESS_TARGET);
      SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
      keptIsShown = false;
    }
    return kept.get();
  }

  void ShowKept() {
    SDL_SetRenderTarget(gpu.get(), nullptr);
    SDL_RenderSetClipRect(gpu.get(), nullptr);
    SDL_RenderCopy(gpu.get(), kept.get(), nullptr, nullptr);
  }

  Pixels Read(SDL_Texture* target, const SDL_Rect& area) {
    SDL_SetRenderTarget(gpu.get(), target);
    Pixels pixels{area.w, area.h};
    pixels.argb.resize(static_cast<std::size_t>(area.w) * area.h);
    if (SDL_RenderReadPixels(gpu.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                             area.w * 4)) {
      ThrowSdlError("read the screen");
    }
    return pixels;
  }

  /// Draws the whole list afresh, without what the layers hold, beside the frame that was drawn
  /// from the last one, and says where they differ.
  void Check(const std::shared_ptr<const engine::DrawList>& list, const Viewport& viewport,
             const SDL_Rect& damage) {
    const SDL_Rect whole{0, 0, static_cast<int>(viewport.window.x),
                         static_cast<int>(viewport.window.y)};
    const Texture fresh = NewTexture(gpu.get(), whole.w, whole.h, SDL_TEXTUREACCESS_TARGET);
    compositor.ReuseLayers(false);
    Draw(list, viewport, fresh.get());
    compositor.ReuseLayers(true);
    const Pixels expected = Read(fresh.get(), whole), drawn = Read(kept.get(), whole);
    SDL_Rect differing{};
    int count = 0;
    for (int y = 0; y < whole.h; ++y) {
      for (int x = 0; x < whole.w; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * whole.w + x;
        if (expected.argb[at] == drawn.argb[at]) continue;
        ++count;
        differing = Joined(differing, {x, y, 1, 1});
      }
    }
    if (count > 0) {
      engine::LogError(
          "the frame drawn from the last differs from one drawn afresh at {} pixels, within {}x{} "
          "at "
          "{},{}; it redrew {}x{} at {},{}",
          count, differing.w, differing.h, differing.x, differing.y, damage.w, damage.h, damage.x,
          damage.y);
    }
  }

  Window& window;
  Handle<SDL_Renderer, SDL_DestroyRenderer> gpu;
  GlyphAtlas glyphs;
  PictureCache pictures{gpu.get()};
  Compositor compositor{gpu.get()};
  /// The masks' layers may hold on to it; where none does, the next list is copied into it.
  std::shared_ptr<engine::DrawList> shown = std::make_shared<engine::DrawList>();
  /// What each command of the list shown changed, in the viewport it was drawn in.
  std::vector<SDL_Rect> shownFootprints, footprints;
  std::optional<Viewport> shownIn;
  /// The last frame, from which one that changes a little is drawn.
  Texture kept;
  bool keptIsShown = false;
  bool checks = false;
};

Renderer::Renderer(Window& window, Fonts& fonts) : state(std::make_unique<State>(window, fonts)) {}
Renderer::~Renderer() = default;

bool Renderer::Present(const engine::DrawList& list) {
  State& s = *state;
  const bool damaged = s.window.TakeDamage();
  if (damaged) s.compositor.Forget();
  if (!damaged && list == *s.shown) {
    // A still frame has time to spare for the pictures that may come next.
    s.pictures.LoadAhead();
    return false;
  }
  const Viewport viewport = s.window.View();
  s.glyphs.Trim();
  FindFootprints(list, viewport, s.glyphs, s.footprints);
  const SDL_Rect whole{0, 0, static_cast<int>(viewport.window.x),
                       static_cast<int>(viewport.window.y)};
  // After a resize, or once the window or the card has lost what it showed, nothing is known.
  const bool knowsShown = !damaged && s.shownIn == viewport;
  SDL_Rect damage = whole;
  if (knowsShown) {
    const SDL_Rect changed = FindDamage(*s.shown, s.shownFootprints, list, s.footprints);
    if (!SDL_IntersectRect(&changed, &whole, &damage)) damage = {};
  }
  if (s.shown.use_count() == 1) {
    *s.shown = list;
  } else {
    s.shown = std::make_shared<engine::DrawList>(list);
  }
  std::swap(s.shownFootprints, s.footprints);
  s.shownIn = viewport;
  if (SDL_RectEmpty(&damage)) {
    // What changed does not show.
    s.pictures.Trim();
    return false;
  }

  // Copying the last frame costs as much as drawing a picture over the whole window, so a frame
  // that changes much of it is drawn there directly.
  // A check draws every frame from the last.
  const bool isSmall = knowsShown && 2 * damage.w * damage.h <= whole.w * whole.h;
  if (isSmall || !knowsShown || s.checks) {
    SDL_Texture* kept = s.Kept(viewport);
    const bool inPart = isSmall && s.keptIsShown;
    s.Draw(s.shown, viewport, kept, inPart ? &damage : nullptr);
    s.keptIsShown = true;
    if (s.checks) s.Check(s.shown, viewport, inPart ? damage : whole);
    s.ShowKept();
  } else {
    s.Draw(s.shown, viewport, nullptr);
    s.keptIsShown = false;
  }
  SDL_RenderPresent(s.gpu.get());
  s.pictures.Trim();
  return true;
}

void Renderer::CheckEachFrame(bool checks) { state->checks = checks; }

Pixels Renderer::Capture(const engine::DrawList& list) {
  SDL_Renderer* gpu = state->gpu.get();
  const Viewport viewport = state->window.View();
  const SDL_Rect window = WholePixels({{}, viewport.window}), area = WholePixels(viewport.area);
  const Texture target = NewTexture(gpu, window.w, window.h, SDL_TEXTUREACCESS_TARGET);
  state->glyphs.Trim();
  state->Draw(std::make_shared<const engine::DrawList>(list), viewport, target.get());
  Pixels pixels = state->Read(target.get(), area);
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
