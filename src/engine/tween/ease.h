#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InSine, InOutSine, OutCubic, OutBack };

/// How far along a tween is when the fraction `t` of its time has passed: exactly 0 and 1 at the
/// ends.
float Eased(Ease ease, float t);

}  // namespace engine
