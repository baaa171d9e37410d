#pragma once

#include <algorithm>
#include <functional>

#include "engine/base/geometry.h"

namespace engine {

/// The smallest upright rectangle that holds the points; for none, an empty one at the origin.
template <class Points, class Locate = std::identity>
Rect BoundsOf(const Points& points, Locate locate = {}) {
  if (points.begin() == points.end()) return {};
  const Vec2 first = std::invoke(locate, *points.begin());
  Rect bounds{first, first};
  for (const auto& point : points) {
    const Vec2 p = std::invoke(locate, point);
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
  }
  return bounds;
}

}  // namespace engine
