/*
 * Colliders join the canvas as graphics do, but are always maskable, and a polygon finds hits by
 * counting the edges to the right of the point.
 */
#include "engine/ui/collider.h"

#include "engine/ui/bounds.h"
#include "engine/ui/scenery.h"

namespace engine {

void Collider::Enlist(const Surroundings& here, Scenery& scenery) const {
  scenery.AddToCanvas(*this, here, /*maskable=*/true);
}

void PolygonCollider::Describe(Fields& fields) { fields("points", points); }

void PolygonCollider::Validate(Complaints& complaints) const {
  if (points.size() < 3) complaints.push_back("a polygon needs three points at least");
}

/// A ray from inside crosses the outline an odd number of times.
bool PolygonCollider::IsHitAt(Vec2 point) const {
  bool inside = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    // An edge counts only if its ends lie on different sides of the point's height. An outline
    // passing through a corner at that height so counts once, and level edges never bring a
    // division by zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

Rect PolygonCollider::Area() const { return BoundsOf(points); }

void CircleCollider::Describe(Fields& fields) { fields("centre", centre)("radius", radius); }

}  // namespace engine
