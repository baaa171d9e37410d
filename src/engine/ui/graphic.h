#pragma once

#include "engine/ui/screen_component.h"

namespace engine {

/// A picture or a text on a canvas.
class Graphic : public Visual {
 public:
  Color color;
  /// Anywhere in its area, however transparent.
  bool takesHits = true;
  /// Without it, no mask above its object clips it.
  bool maskable = true;

  void Describe(Fields& fields) override;
  void Enlist(const Surroundings& here, Scenery& scenery) const override;
  bool IsHitAt(Vec2 point) const override { return takesHits && Area().Contains(point); }
};

}  // namespace engine
