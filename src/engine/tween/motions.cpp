/*
 * Builds the tweens that change an object's offset, scale and rotation, or carry it along a path.
 * A factory here only captures its arguments: the start value, and a target that depends on the
 * object, are read in the begin function, which runs when the tween first runs. A tween queued
 * behind another thus starts from where that one left the object. The motion sets its field
 * outright from the progress and the captured values, never adding to what the last frame left, so
 * long and short frames arrive at the same place.
 */
#include "engine/tween/motions.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/path.h"

namespace engine {
namespace {

using Object = Ref<SceneObject>;

/// Which of a vector's two numbers a tween drives.
struct Axes {
  bool x, y;
};
constexpr Axes kBoth{true, true}, kX{true, false}, kY{false, true};

/// `target` is handed the object when the tween first runs.
template <class Target>
Tween Drive(const Object& object, Vec2 Placement::*field, Axes axes, float seconds, Target target) {
  // The axis left out is never written, so a tween in x and one in y can run on the same field at
  // once. At 1 std::lerp gives exactly `to`, with no rounding error.
  return {object, seconds, [=]() -> Tween::Motion {
            return [=, from = (*object).*field, to = target(*object)](float t) {
              Vec2& value = (*object).*field;
              if (axes.x) value.x = std::lerp(from.x, to.x, t);
              if (axes.y) value.y = std::lerp(from.y, to.y, t);
            };
          }};
}

Tween DriveTo(const Object& object, Vec2 Placement::*field, Axes axes, Vec2 to, float seconds) {
  return Drive(object, field, axes, seconds, [to](const SceneObject&) { return to; });
}

Tween MoveAlongTo(const Object& object, Axes axes, Vec2 position, float seconds) {
  // A target in terms of Position() becomes an offset by taking away the gap between the two, as
  // it is when the tween first runs. With Position() at 100 and the offset at 30 the gap is 70, so
  // a move to 250 drives the offset to 180.
  return Drive(object, &Placement::offset, axes, seconds,
               [position](const SceneObject& o) { return position - (o.Position() - o.offset); });
}

Tween MoveAlongBy(const Object& object, Axes axes, Vec2 distance, float seconds) {
  return Drive(object, &Placement::offset, axes, seconds,
               [distance](const SceneObject& o) { return o.offset + distance; });
}

/// `sweep` gives the angles to turn between, from the object as it is when the tween first runs.
template <class Sweep>
Tween Turn(const Object& object, float seconds, Sweep sweep) {
  return {object, seconds, [=]() -> Tween::Motion {
            return [object, angles = sweep(*object)](float t) {
              object->rotation = std::lerp(angles.first, angles.second, t);
            };
          }};
}

/// Half a turn counts up or down as the two angles do between 0 and 360.
std::pair<float, float> ShortestSweep(float from, float to) {
  float turn = WrapDegrees(to) - WrapDegrees(from);
  // From 350 to 10 the turn is -340, which becomes 20, and the pair is then -10 and 10. The start
  // is restated rather than the end, so the object finishes on the very angle asked for.
  if (std::abs(turn) > 180) turn -= std::copysign(360.f, turn);
  return {to - turn, to};
}

Tween Follow(const Object& object, List<Vec2> points, bool relative, float seconds,
             PathShape shape) {
  return {object, seconds, [=, points = std::move(points)]() -> Tween::Motion {
            const Vec2 start = object->Position();
            // The start goes in first, so the path has a point even when the list is empty, and
            // the object then stays put. Relative points are all measured from this start, not
            // from one another.
            std::vector<Vec2> through{start};
            for (const Vec2 point : points) through.push_back(relative ? start + point : point);
            return [object, path = Path(std::move(through), shape)](float t) {
              object->SetPosition(path.At(t));
            };
          }};
}

/// Where a shake turns round, from rest back to rest.
std::vector<Vec2> Swings(float seconds, const ShakeStyle& style) {
  // At least two legs, so that even a very short shake has one swing between the two rests.
  const int count = std::max(2, static_cast<int>(style.vibrato * seconds));
  Random& dice = TheWorld().Dice();
  float direction = dice.Between(0, 360);

  std::vector<Vec2> swings(count + 1);
  for (int i = 1; i < count; ++i) {
    // With a count of 5 the reach goes 1, 0.8, 0.6, 0.4, and the last leg returns to rest.
    const float reach = style.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1;
    const Vec2 heading{std::cos(Radians(direction)), std::sin(Radians(direction))};
    // A shake along one axis swings its full width whatever the heading.
    const bool oneAxis = style.strength.x == 0 || style.strength.y == 0;
    const float side = i % 2 == 1 ? 1 : -1;
    swings[i] = style.strength * (oneAxis ? Vec2{side, side} : heading) * reach;
    direction += 180 + dice.Between(-style.randomness, style.randomness);
  }
  return swings;
}

}  // namespace

Tween MoveTo(const Object& object, Vec2 position, float seconds) {
  return MoveAlongTo(object, kBoth, position, seconds);
}

Tween MoveToX(const Object& object, float x, float seconds) {
  return MoveAlongTo(object, kX, {x, 0}, seconds);
}

Tween MoveToY(const Object& object, float y, float seconds) {
  return MoveAlongTo(object, kY, {0, y}, seconds);
}

Tween MoveBy(const Object& object, Vec2 distance, float seconds) {
  return MoveAlongBy(object, kBoth, distance, seconds);
}

Tween MoveByX(const Object& object, float distance, float seconds) {
  return MoveAlongBy(object, kX, {distance, 0}, seconds);
}

Tween MoveByY(const Object& object, float distance, float seconds) {
  return MoveAlongBy(object, kY, {0, distance}, seconds);
}

Tween OffsetTo(const Object& object, Vec2 offset, float seconds) {
  return DriveTo(object, &Placement::offset, kBoth, offset, seconds);
}

Tween OffsetToX(const Object& object, float x, float seconds) {
  return DriveTo(object, &Placement::offset, kX, {x, 0}, seconds);
}

Tween OffsetToY(const Object& object, float y, float seconds) {
  return DriveTo(object, &Placement::offset, kY, {0, y}, seconds);
}

Tween ScaleTo(const Object& object, float scale, float seconds) {
  return ScaleTo(object, {scale, scale}, seconds);
}

Tween ScaleTo(const Object& object, Vec2 scale, float seconds) {
  return DriveTo(object, &Placement::scale, kBoth, scale, seconds);
}

Tween ScaleToX(const Object& object, float x, float seconds) {
  return DriveTo(object, &Placement::scale, kX, {x, 0}, seconds);
}

Tween ScaleToY(const Object& object, float y, float seconds) {
  return DriveTo(object, &Placement::scale, kY, {0, y}, seconds);
}

Tween RotateTo(const Object& object, float degrees, float seconds) {
  return Turn(object, seconds, [degrees](const SceneObject& o) {
    // Takes off the turn that comes from above the object: with a world rotation of 120 and a
    // local one of 30 that is 90, so a target of 100 becomes a local 10.
    return ShortestSweep(o.rotation, degrees - (o.WorldRotation() - o.rotation));
  });
}

Tween RotateLocallyTo(const Object& object, float degrees, float seconds) {
  return Turn(object, seconds,
              [degrees](const SceneObject& o) { return ShortestSweep(o.rotation, degrees); });
}

Tween RotateBy(const Object& object, float degrees, float seconds) {
  return Turn(object, seconds, [degrees](const SceneObject& o) {
    return std::pair{o.rotation, o.rotation + degrees};
  });
}

Tween SpinTo(const Object& object, float degrees, float seconds) {
  return Turn(object, seconds, [degrees](const SceneObject& o) {
    // Only the start is wrapped: from 370 to 720 runs from 10 to 720, nearly two turns.
    return std::pair{WrapDegrees(o.rotation), degrees};
  });
}

Tween FollowPath(const Object& object, List<Vec2> points, float seconds, PathShape shape) {
  return Follow(object, std::move(points), false, seconds, shape);
}

Tween FollowRelativePath(const Object& object, List<Vec2> points, float seconds, PathShape shape) {
  return Follow(object, std::move(points), true, seconds, shape);
}

Tween Shake(const Object& object, float seconds, ShakeStyle style) {
  const auto begin = [=]() -> Tween::Motion {
    return [=, rest = object->offset, swings = Swings(seconds, style)](float t) {
      const int count = static_cast<int>(swings.size()) - 1;
      // At `t` = 1 the product equals `count`, which has no leg of its own. The clamp keeps to the
      // last leg, with `along` at 1, and so the shake ends on rest.
      const int swing = std::clamp(static_cast<int>(t * count), 0, count - 1);
      const float along = Eased(Ease::OutQuad, t * count - swing);
      Vec2 away = Lerp(swings[swing], swings[swing + 1], along);
      if (style.snapping) away = {std::round(away.x), std::round(away.y)};
      object->offset = rest + away;
    };
  };
  // Each leg is eased already; the tween's default curve on top would crowd the swings towards the
  // beginning.
  return Tween(object, seconds, begin).Linear();
}

}  // namespace engine
