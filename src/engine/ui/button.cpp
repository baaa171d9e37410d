/*
 * Tracks whether a control is held, and tints or shrinks its drawing to match. Receive keeps the
 * two flags that Affect reads, and a click reaches WhenClicked only while the control is
 * interactable.
 */
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.86f};
constexpr Color kFadedTint{0.9f, 0.9f, 0.9f, 0.45f};
constexpr float kSunkScale = 0.94f;

}  // namespace

Choices ChoicesOf(PressedLook) {
  static constexpr std::string_view kNames[] = {"Darken", "Sink", "None"};
  return kNames;
}

void Control::Describe(Fields& fields) {
  fields("interactable", interactable)("pressedLook", pressedLook);
}

void Control::Affect(Surroundings& here, Scenery&) const {
  if (pressedLook == PressedLook::None) return;
  if (!interactable) {
    here.tint = here.tint * kFadedTint;
  } else if (held && !pointerLeft) {
    here.tint = here.tint * kPressedTint;
    if (pressedLook != PressedLook::Sink) return;
    // With the centre at 50 the shift is 3, and 50 * 0.94 + 3 is 50 again.
    const Vec2 keepCentred = Object().Bounds().Centre() * (1 - kSunkScale);
    here.toDrawing = here.toDrawing * Affine::FromPose(keepCentred, 0, {kSunkScale, kSunkScale});
  }
}

bool Control::Wants(Gesture gesture) const {
  return gesture != Gesture::Drag && gesture != Gesture::DragEnd && gesture != Gesture::Wheel;
}

void Control::Receive(Gesture gesture, Vec2) {
  if (gesture == Gesture::Down || gesture == Gesture::Up) held = gesture == Gesture::Down;
  // Any other gesture clears this, so a control still held looks pressed again as soon as one
  // arrives.
  pointerLeft = gesture == Gesture::Exit;
  if (gesture == Gesture::Click && interactable) WhenClicked();
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("onClick", onClick);
}

}  // namespace engine
