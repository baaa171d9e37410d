#pragma once

// The engine's everyday words, which the game and the stages use without a prefix.

#include "engine/assets/clip.h"
#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/instance.h"
#include "engine/scene/world.h"
#include "engine/tween/fades.h"
#include "engine/tween/motions.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class SoundSource;
class SpriteMask;
class Text;
}  // namespace engine

namespace game {
using namespace engine;
}
