#pragma once

#include "engine/ui/screen_component.h"

namespace engine {

/// An unseen shape that is hit as a graphic in its place would be. Switch it off to let taps by.
class Collider : public Visual {
 public:
  void Enlist(const Surroundings& here, Scenery& scenery) const final;
};

class PolygonCollider final : public Collider {
 public:
  /// From the object's pivot, in order round the shape.
  List<Vec2> points;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;
  bool IsHitAt(Vec2 point) const override;
  Rect Area() const override;
};

class CircleCollider final : public Collider {
 public:
  Vec2 centre;
  float radius = 50;

  void Describe(Fields& fields) override;
  bool IsHitAt(Vec2 point) const override { return (point - centre).Length() <= radius; }
  Rect Area() const override { return Rect::Around(centre, Vec2{radius, radius} * 2); }
};

}  // namespace engine
