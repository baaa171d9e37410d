/*
 * Names the anchor and pivot presets and applies them to a placement. The first nine values of
 * both enums are converted to grid positions by number, so their order is part of how they work.
 */
#pragma once

#include "core/vocabulary.h"

namespace game {

// clang-format off
enum class AnchorPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottonCenter, BottomRight,
  // Must stay behind the nine grid points; a value inserted before it would shift the ones after
  // it.
  BottomStretch,
  VertStretchLeft, VertStretchRight, VertStretchCenter,
  HorStretchTop, HorStretchMiddle, HorStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

/// BottomStretch sets only the offset.
void SetAnchor(Placement& source, AnchorPresets preset, Vec2 offset = {});
void SetPivot(Placement& source, PivotPresets preset);

}  // namespace game
