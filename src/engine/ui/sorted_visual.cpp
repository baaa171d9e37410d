/*
 * Enters visuals in the scenery together with their surroundings, and paints a sprite over its
 * object's area when asked.
 */
#include "engine/ui/sorted_visual.h"

#include "engine/ui/painter.h"
#include "engine/ui/scenery.h"

namespace engine {

void SortedVisual::Describe(Fields& fields) {
  fields("layer", layer)("order", order)("insideMasksOnly", insideMasksOnly);
}

void SortedVisual::Enlist(const Surroundings& here, Scenery& scenery) const {
  scenery.Add(*this, here);
}

void SpriteRenderer::Describe(Fields& fields) {
  SortedVisual::Describe(fields);
  fields("sprite", sprite)("color", color);
}

void SpriteRenderer::Paint(Painter& painter) const {
  // Without a sprite nothing is drawn; the colour alone does not make a rectangle.
  if (sprite) painter.Quad(sprite, Area(), color);
}

}  // namespace engine
