/*
 * Holds one list of sprites: ExpectPictures overwrites it, and TakeExpectedPictures moves it out
 * and leaves an empty one.
 */
#include "engine/assets/upcoming_pictures.h"

#include <utility>

#include "engine/base/static.h"

namespace engine {
namespace {

Static<std::vector<SpriteRef>> expected;

}  // namespace

void ExpectPictures(std::vector<SpriteRef> sprites) { *expected = std::move(sprites); }

std::vector<SpriteRef> TakeExpectedPictures() { return std::exchange(*expected, {}); }

}  // namespace engine
