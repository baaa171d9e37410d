#pragma once

#include "engine/ui/screen_component.h"

namespace engine {

/// Drawn between the canvases, at a depth of its own. It needs no canvas and takes no taps.
class SortedVisual : public Visual {
 public:
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  /// Shows only inside the sprite masks that span its depth. Where none does, a Mask above it
  /// serves instead; with neither, it is not seen.
  bool insideMasksOnly = false;

  void Describe(Fields& fields) override;
  void Enlist(const Surroundings& here, Scenery& scenery) const final;
};

/// A sprite stretched over its object.
class SpriteRenderer final : public SortedVisual {
 public:
  SpriteRef sprite;
  Color color;

  void Describe(Fields& fields) override;
  void Paint(Painter& painter) const override;
};

}  // namespace engine
