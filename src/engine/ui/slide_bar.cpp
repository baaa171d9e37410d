/*
 * Turns presses and drags on the track into a level, and places the fill and handle by that level
 * through their anchors.
 */
#include "engine/ui/slide_bar.h"

#include "engine/ui/screen.h"

namespace engine {

void SlideBar::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("value", value)("fill", fill)("handle", handle)("onChange", onChange);
}

void SlideBar::Arrange() {
  const float level = std::clamp(value, 0.f, 1.f);
  if (fill) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = level;
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = level;
}

bool SlideBar::Wants(Gesture gesture) const {
  return Control::Wants(gesture) || (interactable && gesture == Gesture::Drag);
}

void SlideBar::Receive(Gesture gesture, Vec2 motion) {
  Control::Receive(gesture, motion);
  if (!interactable || (gesture != Gesture::Down && gesture != Gesture::Drag)) return;

  const Rect track = Object().Bounds();
  if (track.Size().x <= 0) return;
  // Brought into the object's own space, so a moved or scaled bar still reads right. On a track
  // from -100 to 100, x 50 gives 150 / 200 = 0.75.
  const Vec2 pointer = Object().ToWorld().Inverse().Point(TheScreen().Pointer().position);
  const float level = std::clamp((pointer.x - track.min.x) / track.Size().x, 0.f, 1.f);
  // A drag beyond either end clamps to the same level again and raises nothing.
  if (level == value) return;
  value = level;
  onChange.Raise();
}

}  // namespace engine
