#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A level from left to right: a slider, or without `interactable` a progress bar.
class SlideBar final : public Control {
 public:
  SlideBar() { pressedLook = PressedLook::None; }

  /// From 0 to 1.
  float value = 0;
  /// Both are optional and are placed by their anchors: the fill reaches from the left edge of its
  /// parent to the level, and the handle stands on it.
  Ref<SceneObject> fill;
  Ref<SceneObject> handle;
  /// Raised by the pointer, not by setting `value`.
  Event onChange;

  void Describe(Fields& fields) override;
  void Arrange() override;
  bool Wants(Gesture gesture) const override;
  void Receive(Gesture gesture, Vec2 motion) override;
};

}  // namespace engine
