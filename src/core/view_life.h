#pragma once

#include "core/vocabulary.h"

namespace game {

/// What the parts above the core do with a view's loops, lifts and puzzle guides as the player
/// comes back to the view, slides to another, leaves it, or has a tap on it succeed.
class ViewLife {
 public:
  virtual ~ViewLife() = default;

  /// Starts the loops on the object over: all of them, or only its first.
  virtual void PlayLoops(const SceneObject& /*object*/) const {}
  virtual void PlayFirstLoop(const SceneObject& /*object*/) const {}
  /// The guides of a puzzle that the object holds start again, as after a change of view.
  virtual void ReplayGuides(const SceneObject& /*object*/) const {}
  /// The object goes back to how it was before any tap, as the player leaves its view.
  virtual void PutBack(const SceneObject& /*object*/) const {}
  /// The loops of a sliding copy of a view take their particles along.
  virtual void SlideAlong(const SceneObject& /*copy*/) const {}
};

}  // namespace game
