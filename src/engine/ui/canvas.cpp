/*
 * A canvas hands its subtree a fresh sheet and depth when it sorts for itself, and a group lowers
 * the alpha that it passes down.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/scenery.h"

namespace engine {

void Canvas::SortAt(SortingLayer newLayer, int newOrder) {
  ownSorting = true;
  layer = newLayer;
  order = newOrder;
}

void Canvas::Describe(Fields& fields) {
  fields("ownSorting", ownSorting)("layer", layer)("order", order)("overlay", overlay);
}

void Canvas::Affect(Surroundings& here, Scenery& scenery) const {
  // The outermost canvas has none above to be part of, so it gets a sheet even with its own
  // sorting off.
  if (ownSorting || overlay || !here.canvas) {
    here.depth = {overlay || here.depth.overlay, layer, order};
    here.sheet = scenery.NewSheet();
  }
  if (overlay) here.mask = nullptr;
  here.canvas = this;
}

void CanvasGroup::Describe(Fields& fields) { fields("alpha", alpha)("blocksHits", blocksHits); }

void CanvasGroup::Affect(Surroundings& here, Scenery&) const {
  here.tint.a *= std::clamp(alpha, 0.f, 1.f);
  here.blocksHits = here.blocksHits && blocksHits;
}

}  // namespace engine
