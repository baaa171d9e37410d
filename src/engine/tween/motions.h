#pragma once

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneObject;

/// Moves of the local position. A move along one axis leaves the other to other tweens.
Tween MoveTo(const Ref<SceneObject>& object, Vec2 position, float seconds);
Tween MoveToX(const Ref<SceneObject>& object, float x, float seconds);
Tween MoveToY(const Ref<SceneObject>& object, float y, float seconds);
Tween MoveBy(const Ref<SceneObject>& object, Vec2 distance, float seconds);
Tween MoveByX(const Ref<SceneObject>& object, float distance, float seconds);
Tween MoveByY(const Ref<SceneObject>& object, float distance, float seconds);

/// Moves of the anchored position.
Tween OffsetTo(const Ref<SceneObject>& object, Vec2 offset, float seconds);
Tween OffsetToX(const Ref<SceneObject>& object, float x, float seconds);
Tween OffsetToY(const Ref<SceneObject>& object, float y, float seconds);

Tween ScaleTo(const Ref<SceneObject>& object, float scale, float seconds);
Tween ScaleTo(const Ref<SceneObject>& object, Vec2 scale, float seconds);
Tween ScaleToX(const Ref<SceneObject>& object, float x, float seconds);
Tween ScaleToY(const Ref<SceneObject>& object, float y, float seconds);

/// The shortest way round to an angle on the screen, or to one within the parent.
Tween RotateTo(const Ref<SceneObject>& object, float degrees, float seconds);
Tween RotateLocallyTo(const Ref<SceneObject>& object, float degrees, float seconds);
Tween RotateBy(const Ref<SceneObject>& object, float degrees, float seconds);
/// From the local angle, taken between 0 and 360, to the target, however many turns that is.
Tween SpinTo(const Ref<SceneObject>& object, float degrees, float seconds);

enum class PathShape { Straight, CatmullRom };

/// From where the object stands through points in its parent's space, at an even speed.
Tween FollowPath(const Ref<SceneObject>& object, List<Vec2> points, float seconds, PathShape shape);
/// The same, with the points measured from where the object stands.
Tween FollowRelativePath(const Ref<SceneObject>& object, List<Vec2> points, float seconds,
                         PathShape shape);

struct ShakeStyle {
  /// The widest swing along each axis.
  Vec2 strength;
  /// Swings a second.
  int vibrato = 10;
  /// How many degrees a swing may stray from going straight back.
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
};

/// Swings about the local position and ends on it.
Tween Shake(const Ref<SceneObject>& object, float seconds, ShakeStyle style);

}  // namespace engine
