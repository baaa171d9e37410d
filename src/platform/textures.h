#pragma once

#include "platform/pixels.h"
#include "platform/sdl.h"

namespace platform {

/// All colours on the card are premultiplied, so that layers and smoothed edges blend correctly.
SDL_BlendMode Over();
/// Keeps what is there only as far as the new picture is opaque.
SDL_BlendMode KeepInside();

/// Smoothly filtered, with undefined contents.
Texture NewTexture(SDL_Renderer* gpu, int width, int height, SDL_TextureAccess access);
Texture Upload(SDL_Renderer* gpu, const Pixels& pixels);

}  // namespace platform
