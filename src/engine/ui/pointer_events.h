#pragma once

#include "engine/scene/event.h"
#include "engine/ui/screen_component.h"

namespace engine {

/// Up reaches whoever got the Down, wherever the pointer is by then. Click follows when the pointer
/// is still over the same target and nobody has taken the press for a drag.
enum class Gesture { Enter, Exit, Down, Up, Click, Drag, DragEnd, Wheel };

/// A gesture goes to the object that is hit, or to the nearest above it with a target that wants
/// it. `TheScreen().Pointer()` says where it happened.
class PointerTarget : public ScreenComponent {
 public:
  virtual bool Wants(Gesture gesture) const = 0;
  /// `motion` is how far a drag has gone since the last call, or the notches of the wheel in y.
  virtual void Receive(Gesture gesture, Vec2 motion) = 0;
};

/// Turns gestures into events. One that nobody listens to is left to the objects above.
class PointerEvents final : public PointerTarget {
 public:
  Event onClick;
  Event onDown;
  Event onUp;
  Event onEnter;
  Event onExit;
  Event onDrag;

  void Describe(Fields& fields) override;
  bool Wants(Gesture gesture) const override;
  void Receive(Gesture gesture, Vec2 motion) override;

 private:
  const Event* EventFor(Gesture gesture) const;
};

}  // namespace engine
