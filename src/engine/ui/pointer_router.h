#pragma once

#include <initializer_list>

#include "engine/ui/pointer_events.h"

namespace engine {

/// The object itself or the nearest above it that wants any of the gestures.
Ref<SceneObject> NearestWanting(Ref<SceneObject> object, std::initializer_list<Gesture> gestures);

/// Gives a gesture to the targets on an object that want it. False when there is none.
bool Deliver(const Ref<SceneObject>& object, Gesture gesture, Vec2 motion = {});

/// Follows the pointer from press to release and works out the gestures. Each call is told the
/// frontmost object under the pointer, if any.
class PointerRouter {
 public:
  Vec2 Position() const { return position; }
  bool IsHeld() const { return held; }

  void Move(Vec2 to, const Ref<SceneObject>& hit);
  void Press(const Ref<SceneObject>& hit);
  void Release(const Ref<SceneObject>& hit);

 private:
  void Hover(const Ref<SceneObject>& hit);
  void Drag();

  Vec2 position;
  bool held = false;
  /// Where the press began; during a drag, how far it has been reported.
  Vec2 grip;
  Ref<SceneObject> hovered;
  Ref<SceneObject> pressedHit;
  Ref<SceneObject> awaitingUp;
  Ref<SceneObject> awaitingClick;
  Ref<SceneObject> dragged;
};

}  // namespace engine
