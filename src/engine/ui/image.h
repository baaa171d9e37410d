#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched over its object, keeping its border if it has one; without a sprite, a
/// plain rectangle.
class Image final : public Graphic {
 public:
  SpriteRef sprite;
  /// As large as fits without distortion.
  bool keepAspect = false;
  /// Any sprite is drawn at its own size and where its sheet has it, so that swapping a closed door
  /// for an open one takes no coordinates.
  bool inPlace = false;
  /// For `inPlace`: the point of the sheet that the object's pivot stands for.
  Vec2 sheetOrigin;
  /// Half the shorter side at most.
  float cornerRadius = 0;
  /// How wide a band the edge fades out over, as a shadow's does.
  float softness = 0;

  void Describe(Fields& fields) override;
  void Paint(Painter& painter) const override;
  Rect Area() const override;

  /// Paints its shape in any colour.
  void PaintIn(Painter& painter, Color paint) const;
};

}  // namespace engine
