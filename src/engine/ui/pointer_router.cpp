/*
 * Turns pointer positions and hits into gestures, and finds who gets them by walking up from the
 * object that was hit. Press remembers the objects that later gestures are for; Drag and Release
 * use those, whatever is under the pointer by then. A remembered object is cleared before its last
 * gesture goes out, so a handler that calls back in does not set it off twice.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/scene/guard.h"

namespace engine {
namespace {

/// A press may wander this far and still be a tap.
constexpr float kDragThreshold = 14;

List<Ref<PointerTarget>> Wanting(const SceneObject& object, Gesture gesture) {
  auto targets = object.All<PointerTarget>();
  std::erase_if(
      targets, [&](const auto& target) { return !target->IsRunning() || !target->Wants(gesture); });
  return targets;
}

}  // namespace

Ref<SceneObject> NearestWanting(Ref<SceneObject> object, std::initializer_list<Gesture> gestures) {
  const auto isWanted = [&](Gesture gesture) { return !Wanting(*object, gesture).empty(); };
  while (object && std::ranges::none_of(gestures, isWanted)) object = object->Parent();
  return object;
}

bool Deliver(const Ref<SceneObject>& object, Gesture gesture, Vec2 motion) {
  if (!object) return false;
  // The targets are settled before the first handler runs, so a handler that changes what is
  // wanted alters neither who is called nor the result.
  const auto targets = Wanting(*object, gesture);
  for (const auto& target : targets) Guard(*target, [&] { target->Receive(gesture, motion); });
  return !targets.empty();
}

void PointerRouter::Move(Vec2 to, const Ref<SceneObject>& hit) {
  position = to;
  Hover(hit);
  if (held && position != grip) Drag();
}

void PointerRouter::Press(const Ref<SceneObject>& hit) {
  held = true;
  grip = position;
  pressedHit = hit;
  awaitingClick = NearestWanting(hit, {Gesture::Click});
  awaitingUp = NearestWanting(hit, {Gesture::Down, Gesture::Up});
  Deliver(awaitingUp, Gesture::Down);
}

void PointerRouter::Release(const Ref<SceneObject>& hit) {
  held = false;
  const auto clicked = std::exchange(awaitingClick, {});
  // Worked out before Up and DragEnd go out, since their handlers may change the scene. When both
  // sides are empty they match too, and Deliver then does nothing.
  const bool stillOver = clicked == NearestWanting(hit, {Gesture::Click});
  Deliver(std::exchange(awaitingUp, {}), Gesture::Up);
  Deliver(std::exchange(dragged, {}), Gesture::DragEnd);
  if (stillOver) Deliver(clicked, Gesture::Click);
}

void PointerRouter::Hover(const Ref<SceneObject>& hit) {
  const auto entered = NearestWanting(hit, {Gesture::Enter, Gesture::Exit});
  // Moving between children of one wanting object ends here, without an Exit and Enter.
  if (entered == hovered) return;
  Deliver(std::exchange(hovered, entered), Gesture::Exit);
  Deliver(entered, Gesture::Enter);
}

void PointerRouter::Drag() {
  if (!dragged) {
    // From a grip at (0, 0), a move to (6, 8) is 10 long and still a tap; (9, 12) is 15 long and
    // starts a drag, whose first motion is the whole (9, 12).
    if ((position - grip).Length() < kDragThreshold) return;
    dragged = NearestWanting(pressedHit, {Gesture::Drag});
    if (!dragged) return;
    awaitingClick = {};
    // When the drag goes to another object, the one that got the Down hears its Up now, and
    // Release sends it no second one.
    if (awaitingUp != dragged) Deliver(std::exchange(awaitingUp, {}), Gesture::Up);
  }
  const Vec2 from = std::exchange(grip, position);
  Deliver(dragged, Gesture::Drag, position - from);
}

}  // namespace engine
