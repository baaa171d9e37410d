#include "engine/tween/fades.h"

#include <cmath>

namespace engine {

// A tween runs only while its target lives, so the references below cannot dangle.

Tween ChangeTo(AnyRef owner, float& number, float to, float seconds) {
  return {std::move(owner), seconds, [&number, to]() -> Tween::Motion {
            return [&number, from = number, to](float t) { number = std::lerp(from, to, t); };
          }};
}

Tween ChangeTo(AnyRef owner, Color& color, Color to, float seconds) {
  return {std::move(owner), seconds, [&color, to]() -> Tween::Motion {
            return [&color, from = color, to](float t) { color = Lerp(from, to, t); };
          }};
}

}  // namespace engine
