/*
 * An image settles its area first, from its object or its sheet, then shrinks it if the aspect is
 * kept, and paints it in one of three ways: rounded or soft, cut into nine slices, or as one quad.
 * Rounding wins over slicing, so a border has no effect beside it.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/painter.h"

namespace engine {
namespace {

/// Where the four cuts along one side lie, on the screen and in the picture.
struct Cuts {
  std::array<float, 4> drawn;
  std::array<float, 4> picture;
};

// Borders of 20 and 30 on a picture of 100, drawn from 0 to 100, cut at 0, 20, 70 and 100. Drawn
// from 0 to 40 they are squeezed by 0.8 and cut at 0, 16, 16 and 40, which leaves the middle slice
// empty.
Cuts Cut(float from, float to, float low, float high, float pictureSize) {
  const float squeeze = low + high > to - from ? (to - from) / (low + high) : 1;
  return {{from, from + low * squeeze, to - high * squeeze, to},
          {0, low / pictureSize, 1 - high / pictureSize, 1}};
}

bool HasSize(Vec2 size) { return size.x > 0 && size.y > 0; }

bool HasBorder(const Sprite& sprite) {
  const auto& [left, top, right, bottom] = sprite.border;
  // The size is checked because Cut divides by it.
  return left + top + right + bottom > 0 && HasSize(sprite.Size());
}

void PaintSlices(Painter& painter, const SpriteRef& sprite, Rect area, Color color) {
  const auto& [left, top, right, bottom] = sprite->border;
  const Cuts x = Cut(area.min.x, area.max.x, left, right, sprite->Size().x);
  const Cuts y = Cut(area.min.y, area.max.y, bottom, top, sprite->Size().y);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect slice{{x.drawn[column], y.drawn[row]}, {x.drawn[column + 1], y.drawn[row + 1]}};
      const Rect part{{x.picture[column], y.picture[row]},
                      {x.picture[column + 1], y.picture[row + 1]}};
      if (HasSize(slice.Size())) painter.Quad(sprite, slice, color, part);
    }
  }
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite)("keepAspect", keepAspect)("inPlace", inPlace);
  fields("sheetOrigin", sheetOrigin)("cornerRadius", cornerRadius)("softness", softness);
}

Rect Image::Area() const {
  if (sprite && inPlace) return {sprite->place.min - sheetOrigin, sprite->place.max - sheetOrigin};
  return Object().Bounds();
}

void Image::Paint(Painter& painter) const {
  // The check is here and not in PaintIn, so that an invisible image can still shape a Mask.
  if (color.a > 0) PaintIn(painter, color);
}

void Image::PaintIn(Painter& painter, Color paint) const {
  Rect area = Area();
  if (keepAspect && sprite && HasSize(sprite->Size())) {
    const Vec2 room = area.Size(), own = sprite->Size();
    // A sprite of 200 by 50 in a room of 100 by 100 is halved to 100 by 25.
    area = Rect::Around(area.Centre(), own * std::min(room.x / own.x, room.y / own.y));
  }

  if (cornerRadius > 0 || softness > 0) {
    painter.RoundedQuad(sprite, area, cornerRadius, softness, paint);
  } else if (sprite && HasBorder(*sprite)) {
    PaintSlices(painter, sprite, area, paint);
  } else {
    painter.Quad(sprite, area, paint);
  }
}

}  // namespace engine
