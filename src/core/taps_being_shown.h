#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// The path of the first component of that class in the scene that is busy, or nothing.
template <class T>
std::string FirstInScene(const auto& busy) {
  for (const auto& root : TheWorld().Roots()) {
    for (const auto& each : root->template AllInTree<T>()) {
      if (busy(*each)) return each->Path();
    }
  }
  return {};
}

/// The presses and taps that the parts above the core go on showing for a while, during which a
/// tap on the same thing falls: a puzzle still showing its last press, a lift still fading.
class TapsBeingShown {
 public:
  virtual ~TapsBeingShown() = default;

  /// The path of a puzzle still showing a press, or nothing.
  virtual std::string PressBeingShown() const { return {}; }
  /// The path of anything else still showing a tap, or nothing.
  virtual std::string TapBeingShown() const { return {}; }
  /// Whether a tap that hits the object would fall while that lasts.
  virtual bool IgnoresTapOn(const SceneObject& /*hit*/) const { return false; }
};

}  // namespace game
