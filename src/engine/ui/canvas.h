#pragma once

#include "engine/ui/screen_component.h"

namespace engine {

/// Shows the graphics on and below its object, in the order of the tree. Switched off, it hides
/// them. It takes no taps without a HitTester beside it.
class Canvas final : public ScreenComponent {
 public:
  /// A canvas inside another is drawn as part of that one unless this is set.
  bool ownSorting = false;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  /// Above everything that is no overlay, and free of the masks above it.
  bool overlay = false;

  /// Switches its own sorting on as well.
  void SortAt(SortingLayer newLayer, int newOrder);

  void Describe(Fields& fields) override;
  void Affect(Surroundings& here, Scenery& scenery) const override;
};

/// Lets the graphics and colliders of the canvas on its object be hit. A nested canvas needs one of
/// its own.
class HitTester final : public Component {};

/// Fades everything on and below its object, particles included.
class CanvasGroup final : public ScreenComponent {
 public:
  float alpha = 1;
  /// Without it, taps pass through. The alpha has no bearing on taps.
  bool blocksHits = true;

  void Describe(Fields& fields) override;
  void Affect(Surroundings& here, Scenery& scenery) const override;
};

}  // namespace engine
