/*
 * Creates the card's textures and the two blend modes used to layer them. Colour and alpha get the
 * same factors, as premultiplied pixels need.
 */
#include "platform/textures.h"

namespace platform {
namespace {

SDL_BlendMode Blend(SDL_BlendFactor ofNew, SDL_BlendFactor ofOld) {
  return SDL_ComposeCustomBlendMode(ofNew, ofOld, SDL_BLENDOPERATION_ADD, ofNew, ofOld,
                                    SDL_BLENDOPERATION_ADD);
}

}  // namespace

// New colour is added whole, since its alpha is already in it; new alpha of 0.25 keeps 0.75 of the
// old.
SDL_BlendMode Over() { return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }
// Takes nothing from the new picture but its alpha: 0.25 there leaves a quarter of the old.
SDL_BlendMode KeepInside() { return Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }

Texture NewTexture(SDL_Renderer* gpu, int width, int height, SDL_TextureAccess access) {
  Texture texture(Checked(SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, access, width, height),
                          "make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

Texture Upload(SDL_Renderer* gpu, const Pixels& pixels) {
  const Uint32 format =
      pixels.order == Pixels::Order::Rgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
  Texture texture(
      Checked(SDL_CreateTexture(gpu, format, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
              "make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // The pitch is in bytes, with no padding between rows: 100 pixels make 400.
  SDL_UpdateTexture(texture.get(), nullptr, pixels.argb.data(), pixels.width * 4);
  return texture;
}

}  // namespace platform
