/*
 * Both kinds of mask enlist with the scenery under their own type, and Trace draws their shape
 * through a painter.
 */
#include "engine/ui/mask.h"

#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/scenery.h"

namespace engine {

void Mask::Describe(Fields& fields) { fields("showGraphic", showGraphic); }

void Mask::Enlist(const Surroundings& here, Scenery& scenery) const { scenery.Add(*this, here); }

void Mask::Trace(Painter& painter) const {
  if (const auto image = Object().Get<Image>()) {
    // PaintIn keeps the image's sprite, slices and round corners but takes white in place of its
    // colour, so a faded or transparent image masks as fully as a solid one.
    image->PaintIn(painter, kWhite);
  } else {
    painter.Quad({}, Object().Bounds(), kWhite);
  }
}

bool SpriteMask::Spans(SortingLayer layer, int order) const {
  const Depth depth{.layer = layer, .order = order};
  return Depth{.layer = backLayer, .order = backOrder} <= depth &&
         depth <= Depth{.layer = frontLayer, .order = frontOrder};
}

void SpriteMask::Describe(Fields& fields) {
  fields("sprite", sprite)("backLayer", backLayer)("backOrder", backOrder);
  fields("frontLayer", frontLayer)("frontOrder", frontOrder);
}

void SpriteMask::Enlist(const Surroundings& here, Scenery& scenery) const {
  scenery.Add(*this, here);
}

// Without a sprite, the same call gives a plain quad.
void SpriteMask::Trace(Painter& painter) const { painter.Quad(sprite, Object().Bounds(), kWhite); }

}  // namespace engine
