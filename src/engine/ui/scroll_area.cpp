/*
 * Scrolls a child object within the bounds of its own. Wheel, drag, fling and Reveal all go
 * through MoveContent, which holds the limits and returns the distance really moved. Drags add up
 * in `draggedThisFrame`, and EachFrame turns that sum into the speed of the fling.
 */
#include "engine/ui/scroll_area.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/bounds.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 90;
/// How quickly a fling dies down, and how quickly its speed follows the finger's; per second.
constexpr float kFriction = 3;
constexpr float kGrip = 30;
constexpr float kSlowestSpeed = 10;
/// Smaller corrections are rounding errors, and would keep a still screen redrawing.
constexpr float kSmallestMove = 0.005f;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

Rect Mapped(const Affine& space, Rect area) {
  return BoundsOf(std::initializer_list<Vec2>{space.Point(area.min), space.Point(area.max)});
}

}  // namespace

void ScrollArea::Describe(Fields& fields) {
  fields("content", content)("horizontal", horizontal)("vertical", vertical);
}

void ScrollArea::Validate(Complaints& complaints) const {
  if (!content || content->Parent().Get() != &Object()) {
    complaints.push_back("a scroll area's content must be a child of its object");
  }
}

void ScrollArea::Reveal(const SceneObject& inside) {
  // Laid out first, so that the positions measured below are current.
  LayOut(Object());
  const Rect view = Object().Bounds();
  const Rect wanted = Mapped(Object().ToWorld().Inverse() * inside.ToWorld(), inside.Bounds());
  Vec2 by;
  // With a view from 0 to 100 and a target from 120 to 150, the first term is 0 and the second
  // -50, which brings the target's far edge to 100.
  for (const auto axis : kAxes) {
    by.*axis = std::max(view.min.*axis - wanted.min.*axis, 0.f) +
               std::min(view.max.*axis - wanted.max.*axis, 0.f);
  }
  velocity = {};
  MoveContent(by);
}

/// While everything fits, a tap that wanders a little is still a tap.
bool ScrollArea::Wants(Gesture gesture) const {
  // Wants is asked again on release. Were this refused once the content fits, `dragging` would
  // stay set.
  if (gesture == Gesture::DragEnd) return true;
  if (!content || (gesture != Gesture::Drag && gesture != Gesture::Wheel)) return false;
  const Vec2 excess = ContentArea().Size() - Object().Size();
  return (horizontal && excess.x > kSmallestMove) || (vertical && excess.y > kSmallestMove);
}

void ScrollArea::Receive(Gesture gesture, Vec2 motion) {
  if (gesture == Gesture::Wheel) {
    velocity = {};
    MoveContent((vertical ? Vec2{0, -1} : Vec2{1, 0}) * (motion.y * kUnitsPerNotch));
    return;
  }
  dragging = gesture == Gesture::Drag;
  // Only movement that took place counts, so pulling against an end builds up no speed.
  draggedThisFrame += MoveContent(Object().ToWorld().Inverse().Direction(motion));
}

void ScrollArea::EachFrame() {
  const float seconds = TheWorld().Time().realDelta;
  // Emptied before the early return, so a frame without length does not pass its drag on to the
  // next.
  const Vec2 dragged = std::exchange(draggedThisFrame, {});
  if (seconds <= 0) return;

  if (dragging) {
    // The exponential makes the pace independent of the frame rate: at 1/60 second the speed
    // closes about 39% of the gap.
    velocity += (dragged / seconds - velocity) * (1 - std::exp(-kGrip * seconds));
  } else if (velocity.Length() < kSlowestSpeed || TheScreen().Pointer().held) {
    velocity = {};
  } else {
    // An axis that has reached its end moves by 0 and so loses its speed.
    velocity = MoveContent(velocity * seconds) / seconds * std::exp(-kFriction * seconds);
  }
}

void ScrollArea::WhenDisabled() {
  // A disabled target is sent no DragEnd, so the drag is ended here.
  dragging = false;
  velocity = {};
}

Rect ScrollArea::ContentArea() const { return Mapped(content->ToParent(), content->Bounds()); }

Vec2 ScrollArea::MoveContent(Vec2 by) {
  if (!content) return {};
  FitSize(*content);
  const Rect view = Object().Bounds(), area = ContentArea();
  const Vec2 spare = view.Size() - area.Size();

  Vec2 moved;
  for (const auto axis : kAxes) {
    if (!(axis == &Vec2::x ? horizontal : vertical)) continue;
    const float inset = area.min.*axis - view.min.*axis;
    // With spare -200 and inset -150, moving by -80 is cut at -200, so the content moves -50.
    // Content with 40 to spare ignores `by` and rests by its pivot: at 0.5, its inset is 20.
    const float allowed = spare.*axis >= 0 ? spare.*axis * content->pivot.*axis
                                           : std::clamp(inset + by.*axis, spare.*axis, 0.f);
    if (std::abs(allowed - inset) >= kSmallestMove) moved.*axis = allowed - inset;
  }
  content->offset += moved;
  return moved;
}

}  // namespace engine
