#include "platform/compositor.h"

#include <utility>

#include "platform/textures.h"

namespace platform {
namespace {

constexpr SDL_Color kLetterbox{0x24, 0x19, 0x13, 0xff};

}  // namespace

void Compositor::Draw(const Batches& frame, const Viewport& viewport, SDL_Texture* target) {
  if (std::exchange(layerSize, viewport.window) != viewport.window) layers.clear();
  batches = &frame;
  scopes = {{target, WholePixels(viewport.area)}};

  Aim(target, scopes.back().clip);
  SDL_SetRenderDrawColor(gpu, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(gpu);
  for (const auto& step : frame.steps) std::visit([this](const auto& one) { Take(one); }, step);
}

void Compositor::Take(const Batches::Run& run) {
  if (SDL_RectEmpty(&scopes.back().clip)) return;
  const SDL_BlendMode blend = run.isOpaque ? SDL_BLENDMODE_NONE : Over();
  if (run.texture) {
    SDL_SetTextureBlendMode(run.texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(gpu, blend);
  }
  SDL_RenderGeometry(gpu, run.texture, &batches->vertices[run.first], run.count, nullptr, 0);
}

void Compositor::Take(const Batches::Mask& mask) {
  const Scope& outer = scopes.back();
  Scope scope{outer.target, {}, outer.layersInUse};
  if (SDL_IntersectRect(&outer.clip, &mask.area, &scope.clip) && !mask.shapes.empty()) {
    scope.target = AimAtClearLayer(scope.layersInUse++, scope.clip);
    scope.shapes = &mask.shapes;
  }
  Aim(scope.target, scope.clip);
  scopes.push_back(scope);
}

void Compositor::Take(engine::EndMask) {
  const Scope ended = scopes.back();
  if (ended.shapes) {
    SDL_Texture* stencil = AimAtClearLayer(ended.layersInUse, ended.clip);
    for (const Batches::Run& shape : *ended.shapes) Take(shape);
    Aim(ended.target, ended.clip);
    Lay(stencil, ended.clip, KeepInside());
  }
  scopes.pop_back();
  Aim(scopes.back().target, scopes.back().clip);
  if (ended.shapes) Lay(ended.target, ended.clip, Over());
}

void Compositor::Aim(SDL_Texture* target, const SDL_Rect& clip) {
  SDL_SetRenderTarget(gpu, target);
  if (!SDL_RectEmpty(&clip)) SDL_RenderSetClipRect(gpu, &clip);
}

SDL_Texture* Compositor::AimAtClearLayer(std::size_t index, const SDL_Rect& clip) {
  while (layers.size() <= index) {
    layers.push_back(NewTexture(gpu, static_cast<int>(layerSize.x), static_cast<int>(layerSize.y),
                                SDL_TEXTUREACCESS_TARGET));
    SDL_SetTextureScaleMode(layers.back().get(), SDL_ScaleModeNearest);
  }
  Aim(layers[index].get(), clip);
  SDL_SetRenderDrawBlendMode(gpu, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(gpu, 0, 0, 0, 0);
  SDL_RenderFillRect(gpu, &clip);
  return layers[index].get();
}

void Compositor::Lay(SDL_Texture* layer, const SDL_Rect& area, SDL_BlendMode blend) {
  SDL_SetTextureBlendMode(layer, blend);
  SDL_RenderCopy(gpu, layer, &area, &area);
}

}  // namespace platform
