/*
 * Graphics describe their shared fields and enlist on the canvas, passing on whether masks clip
 * them.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/scenery.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields("color", color)("takesHits", takesHits)("maskable", maskable);
}

void Graphic::Enlist(const Surroundings& here, Scenery& scenery) const {
  scenery.AddToCanvas(*this, here, maskable);
}

}  // namespace engine
