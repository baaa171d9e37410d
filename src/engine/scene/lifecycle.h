#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Component;
class Registry;
class SceneObject;
class Scheduler;

/// Holds the roots, and takes every component through its steps from creation to destruction.
/// Nothing is freed before the end of the frame, so plain pointers are good within one.
class Lifecycle {
 public:
  Lifecycle(const Registry& classes, Scheduler& routines) : classes(classes), routines(routines) {}

  std::span<const std::shared_ptr<SceneObject>> Roots() const { return roots; }
  /// All of them are in place and active before the first creation step runs.
  void AddRoots(const std::vector<std::shared_ptr<SceneObject>>& added);
  /// Takes an object away from its parent or from the roots.
  static void Unlink(SceneObject& object);

  /// Runs the steps that follow from a change of what is shown or enabled.
  void Refresh(SceneObject& object);
  void Refresh(std::vector<Component*> changed);

  void RunStartSteps();
  /// The running components, in script order.
  std::vector<Component*> Running();

  void DestroyAtEndOfFrame(Entity& entity) { doomed.emplace_back(&entity); }
  /// Every disable step runs before any destroy step, and those before anything is gone.
  void DestroyDoomed();

 private:
  static void UpdateActivity(SceneObject& object, std::vector<Component*>& changed);
  static void SortByScriptOrder(std::vector<Component*>& components);
  void Enable(Component& component);
  void Disable(Component& component);
  void Destroy(const std::vector<std::shared_ptr<Entity>>& entities);

  const Registry& classes;
  Scheduler& routines;
  std::vector<std::shared_ptr<SceneObject>> roots;
  std::vector<Ref<Component>> unstarted;
  std::vector<AnyRef> doomed;
  std::vector<Component*> running;
  bool runningIsStale = false;
};

}  // namespace engine
