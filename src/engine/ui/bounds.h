#pragma once

#include <algorithm>

#include "engine/base/geometry.h"

namespace engine {

/// The smallest upright rectangle that holds the points; for none, an empty one at the origin.
template <class Points>
Rect BoundsOf(const Points& points) {
  if (points.begin() == points.end()) return {};
  Rect bounds{*points.begin(), *points.begin()};
  for (const Vec2 p : points) {
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
  }
  return bounds;
}

}  // namespace engine
