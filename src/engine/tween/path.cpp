/*
 * Measures a line through points so that equal steps of the fraction cover equal lengths. The
 * constructor cuts curves into short straight pieces and stores the running length at each point.
 * At searches those lengths for the piece it needs, so `points` and `distances` must keep the same
 * size.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPiecesPerCurve = 10;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 cubic = (from - to) * 3 + after - before;
  const Vec2 square = before * 2 - from * 5 + to * 4 - after;
  return from + ((cubic * t + square) * t + to - before) * t / 2;
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& through) {
  std::vector<Vec2> points;
  for (std::size_t i = 0; i + 1 < through.size(); ++i) {
    const Vec2 from = through[i], to = through[i + 1];
    // An end point has no neighbour beyond it, so one is mirrored: from 0 to 10 gives -10 before.
    const Vec2 before = i > 0 ? through[i - 1] : from * 2 - to;
    const Vec2 after = i + 2 < through.size() ? through[i + 2] : to * 2 - from;
    for (int piece = 0; piece < kPiecesPerCurve; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerCurve;
      points.push_back(CatmullRom(before, from, to, after, t));
    }
  }
  points.push_back(through.back());
  return points;
}

}  // namespace

Path::Path(std::vector<Vec2> through, PathShape shape) {
  through.erase(std::unique(through.begin(), through.end()), through.end());
  points = shape == PathShape::CatmullRom ? Smoothed(through) : std::move(through);

  distances.push_back(0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + (points[i] - points[i - 1]).Length());
  }
}

Vec2 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.f) * distances.back();
  // Finds the first length strictly greater than `distance`, so `i` is at least 1 and the divisor
  // below is above zero.
  const auto end = std::ranges::upper_bound(distances, distance);
  if (end == distances.end()) return points.back();

  const auto i = end - distances.begin();
  const float along = (distance - distances[i - 1]) / (distances[i] - distances[i - 1]);
  return Lerp(points[i - 1], points[i], along);
}

}  // namespace engine
