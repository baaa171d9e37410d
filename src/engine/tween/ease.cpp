/*
 * Turns the elapsed fraction of a tween into its progress along a curve, clamping outside 0 to 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;

  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::OutBack:
      // Runs past the target and comes back: at t = 0.5 it gives 1 - 0.25 * (1.35079 - 1.70158),
      // about 1.088.
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  }
  return t;
}

}  // namespace engine
