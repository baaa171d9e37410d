#pragma once

#include "engine/ui/pointer_events.h"

namespace engine {

/// How a control and everything below it look while held down. Sink darkens and shrinks; None suits
/// a backdrop that closes its dialog. The look changes no field, so it never fights a tween.
enum class PressedLook { Darken, Sink, None };
Choices ChoicesOf(PressedLook);

/// Something to press. It is hit through the graphics on and below its object.
class Control : public PointerTarget {
 public:
  /// Without it the control looks faded and swallows its taps. With
  /// the look None it does not fade.
  bool interactable = true;
  PressedLook pressedLook = PressedLook::Darken;

  void Describe(Fields& fields) override;
  void Affect(Surroundings& here, Scenery& scenery) const override;
  bool Wants(Gesture gesture) const override;
  void Receive(Gesture gesture, Vec2 motion) override;

 protected:
  virtual void WhenClicked() {}
  void WhenDisabled() override { held = false; }

 private:
  bool held = false;
  bool pointerLeft = false;
};

class Button final : public Control {
 public:
  Event onClick;

  void Describe(Fields& fields) override;

 private:
  void WhenClicked() override { onClick.Raise(); }
};

}  // namespace engine
