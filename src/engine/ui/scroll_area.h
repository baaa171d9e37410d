#pragma once

#include "engine/ui/pointer_events.h"

namespace engine {

/// Lets a child that is larger than its object be dragged, flung and wheeled about. A Mask beside
/// it hides what sticks out. Content that fits rests where its pivot says: at the left for x 0.
class ScrollArea final : public PointerTarget {
 public:
  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;

  /// Scrolls just far enough to show something inside the content.
  void Reveal(const SceneObject& inside);
  /// Whether the content still glides on after a fling.
  bool IsGliding() const { return !dragging && velocity != Vec2{}; }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;
  void Arrange() override { MoveContent({}); }
  bool Wants(Gesture gesture) const override;
  void Receive(Gesture gesture, Vec2 motion) override;

 private:
  void EachFrame() override;
  void WhenDisabled() override;
  Rect ContentArea() const;
  /// Returns how far it got before its edge stopped it.
  Vec2 MoveContent(Vec2 by);

  bool dragging = false;
  Vec2 draggedThisFrame;
  Vec2 velocity;
};

}  // namespace engine
