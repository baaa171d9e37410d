#pragma once

#include <vector>

#include "engine/tween/motions.h"

namespace engine {

/// A line through points, measured so that it can be travelled at an even speed.
class Path {
 public:
  /// There must be a point to start from.
  Path(std::vector<Vec2> through, PathShape shape);

  /// The point at a fraction of its length.
  Vec2 At(float fraction) const;

 private:
  std::vector<Vec2> points;
  std::vector<float> distances;
};

}  // namespace engine
