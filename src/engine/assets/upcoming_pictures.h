#pragma once

#include <vector>

#include "engine/assets/sprite.h"

namespace engine {

/// Says which pictures may be drawn soon, likeliest first, so that the platform can decode them
/// while the player thinks. It replaces the last such hint, and changes nothing that is seen.
void ExpectPictures(std::vector<SpriteRef> sprites);

/// The newest hint, once.
std::vector<SpriteRef> TakeExpectedPictures();

}  // namespace engine
