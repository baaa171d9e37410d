#pragma once

#include <functional>
#include <string_view>

#include "core/vocabulary.h"

namespace game {

/// What the parts above the core do while a game scene gets its views ready: its puzzles, lifts,
/// loops, supplements and the rest. `Room` takes each step over the whole stage, for every part
/// that gives one, before it takes the next. A step that a part has nothing for is left empty.
class ScenePreparation {
 public:
  using Objects = List<Ref<SceneObject>>;

  virtual ~ScenePreparation() = default;

  /// The puzzles on one object, made ready before any of them is restored.
  virtual void ReadyInput(SceneObject& /*object*/) const {}
  /// Lifts first, then loops, all over the stage.
  virtual void ReadyMotion(const Objects& /*elements*/) const {}
  /// Puts the saved answer back into the puzzles on one object.
  virtual void KeepAnswer(SceneObject& /*object*/) const {}
  /// Makes what mirrors a puzzle on one object show the answer put back.
  virtual void KeepMirroredAnswer(SceneObject& /*object*/) const {}
  virtual void ReadySupplements(const Objects& /*elements*/) const {}
  /// Shows and hides by the flags; after the preparation, too, whenever a tap has set some.
  virtual void UpdateSupplements(const Objects& /*elements*/) const {}
  /// Hides what waits for its moment: bubbles, hint hands.
  virtual void HideUntilCalled(const Objects& /*elements*/) const {}
  /// Sorts the particles of actions and loops in front of their views.
  virtual void ReadyParticles(const Objects& /*elements*/) const {}
};

/// Does the work with every component of that class on the objects, object by object.
template <class T, class Work>
void ForEach(const List<Ref<SceneObject>>& objects, Work work) {
  for (const auto& object : objects) {
    if (!object) continue;
    for (const auto& component : object->template All<T>()) std::invoke(work, *component);
  }
}

/// Writes the object's path to the log while the stage's preparation is being traced, so that an
/// author can see which object a step stumbled over.
void TracePreparationOf(const SceneObject& object);

}  // namespace game
