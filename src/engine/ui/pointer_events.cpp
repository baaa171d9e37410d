/*
 * Pairs each gesture with the event it raises, so that a gesture is wanted only while its event is
 * not empty. DragEnd and Wheel have no event here: EventFor gives null for them, and they pass to
 * the objects above.
 */
#include "engine/ui/pointer_events.h"

namespace engine {

void PointerEvents::Describe(Fields& fields) {
  fields("onClick", onClick)("onDown", onDown)("onUp", onUp);
  fields("onEnter", onEnter)("onExit", onExit)("onDrag", onDrag);
}

bool PointerEvents::Wants(Gesture gesture) const {
  const Event* event = EventFor(gesture);
  return event && !event->IsEmpty();
}

void PointerEvents::Receive(Gesture gesture, Vec2) {
  if (const Event* event = EventFor(gesture)) event->Raise();
}

const Event* PointerEvents::EventFor(Gesture gesture) const {
  switch (gesture) {
    case Gesture::Enter:
      return &onEnter;
    case Gesture::Exit:
      return &onExit;
    case Gesture::Down:
      return &onDown;
    case Gesture::Up:
      return &onUp;
    case Gesture::Click:
      return &onClick;
    case Gesture::Drag:
      return &onDrag;
    default:
      return nullptr;
  }
}

}  // namespace engine
