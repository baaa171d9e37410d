#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sorting.h"

namespace engine {

class Canvas;
class Painter;
class Scenery;
struct ActiveMask;

/// What an object hands down to its own visuals and to its children.
struct Surroundings {
  Affine toScreen;
  /// Only for show: a pressed button shrinks without moving out from under the finger.
  Affine toDrawing;
  Color tint;
  bool blocksHits = true;
  const Canvas* canvas = nullptr;
  bool canvasIsOff = false;
  Depth depth;
  /// Tells the canvases of equal depth apart, so that each is drawn in one piece.
  int sheet = 0;
  const ActiveMask* mask = nullptr;
};

/// A component that has a say in what is on the screen. While it runs, the screen takes it through
/// these steps, parents before children. None of them may add, show or hide objects.
class ScreenComponent : public Component {
 public:
  /// Moves and sizes its object or those below it.
  virtual void Arrange() {}
  virtual void Affect(Surroundings&, Scenery&) const {}
  virtual void Enlist(const Surroundings&, Scenery&) const {}
};

/// Something that is drawn, or can be hit, or both. Its coordinates are its object's own.
class Visual : public ScreenComponent {
 public:
  virtual void Paint(Painter&) const {}
  virtual bool IsHitAt(Vec2 /*point*/) const { return false; }
  /// The rectangle it takes up.
  virtual Rect Area() const { return Object().Bounds(); }
};

}  // namespace engine
