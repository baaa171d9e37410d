#pragma once

#include "engine/ui/screen_component.h"

namespace engine {

/// Clips everything below its object, nested canvases and particles included, to the shape of the
/// Image on it, or else to its rectangle. The image's colour plays no part. Taps are clipped to the
/// rectangle.
class Mask final : public ScreenComponent {
 public:
  /// Whether the graphics on its own object are drawn too.
  bool showGraphic = true;

  void Describe(Fields& fields) override;
  void Enlist(const Surroundings& here, Scenery& scenery) const override;

  void Trace(Painter& painter) const;
};

/// A window for the sorted visuals that show `insideMasksOnly` and whose depth lies from its back
/// to its front, both included. Under a Mask it serves only what is under that Mask too.
class SpriteMask final : public ScreenComponent {
 public:
  /// Stretched over the object; without one, the whole rectangle.
  SpriteRef sprite;
  SortingLayer backLayer = SortingLayer::Default;
  int backOrder = 0;
  SortingLayer frontLayer = SortingLayer::Default;
  int frontOrder = 0;

  bool Spans(SortingLayer layer, int order) const;

  void Describe(Fields& fields) override;
  void Enlist(const Surroundings& here, Scenery& scenery) const override;

  void Trace(Painter& painter) const;
};

}  // namespace engine
