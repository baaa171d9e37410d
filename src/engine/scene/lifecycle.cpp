/*
 * Takes components through creation, enabling, starting and destruction as objects are added,
 * shown, hidden or doomed. A change first settles the active flags down the tree; Refresh then
 * runs the creation steps of the whole set before any of its enable or disable steps. Enable
 * queues a component for RunStartSteps, and DestroyDoomed tears down what was queued for
 * destruction. The flags `created`, `running` and `started` change before their step is called, so
 * a step that leads back in here finds the new state.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/registry.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void CollectRunning(const SceneObject& object, std::vector<Component*>& running) {
  if (!object.IsActive()) return;
  for (const auto& component : object.OwnedComponents()) {
    if (component->IsRunning()) running.push_back(component.get());
  }
  // An object's own components go ahead of its children's, which is the tree order that the stable
  // sort keeps among equals.
  for (const auto& child : object.OwnedChildren()) CollectRunning(*child, running);
}

template <class T>
void Release(std::vector<std::shared_ptr<T>>& owned, const T& released) {
  // Dropping the entry may free the object, so a caller that still needs it must hold a share of
  // its own.
  std::erase_if(owned, [&](const auto& held) { return held.get() == &released; });
}

}  // namespace

void Lifecycle::SortByScriptOrder(std::vector<Component*>& components) {
  std::ranges::stable_sort(components, {}, &Component::scriptOrder);
}

void Lifecycle::AddRoots(const std::vector<std::shared_ptr<SceneObject>>& added) {
  std::vector<Component*> changed;
  for (const auto& root : added) {
    roots.push_back(root);
    root->isSceneRoot = true;
    UpdateActivity(*root, changed);
  }
  Refresh(std::move(changed));
}

// Leaves `active` alone: MoveUnder settles it through Append, so an object moved between two
// active parents runs no steps.
void Lifecycle::Unlink(SceneObject& object) {
  if (object.parent) Release(object.parent->children, object);
  if (object.isSceneRoot) Release(TheWorld().Life().roots, object);
  object.parent = nullptr;
  object.isSceneRoot = false;
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Component*>& changed) {
  const bool active = object.shown && (object.parent ? object.parent->active : object.isSceneRoot);
  // The flags below depend on the tree above only through this one, so if it stays the same the
  // branch needs no visit.
  if (active == object.active) return;
  object.active = active;
  for (const auto& component : object.components) changed.push_back(component.get());
  for (const auto& child : object.children) UpdateActivity(*child, changed);
}

void Lifecycle::Refresh(SceneObject& object) {
  std::vector<Component*> changed;
  UpdateActivity(object, changed);
  Refresh(std::move(changed));
}

void Lifecycle::Refresh(std::vector<Component*> changed) {
  for (Component* component : changed) {
    if (!component->created) component->scriptOrder = classes.ScriptOrder(*component);
    // Routines stop with the object's activity; a cleared `enabled` alone does not stop them here.
    if (!component->Object().active) routines.StopAll(*component);
  }
  SortByScriptOrder(changed);

  // Any step may show or hide objects in turn, so each looks at the state afresh.
  for (Component* component : changed) {
    // `enabled` is not asked: a disabled component on an active object is still created.
    if (component->created || !component->Object().active) continue;
    component->created = true;
    Guard(*component, [&] { component->WhenCreated(); });
  }
  for (Component* component : changed) {
    if (!component->enabled || !component->Object().active) {
      Disable(*component);
    } else if (component->created && !component->running) {
      Enable(*component);
    }
  }
}

void Lifecycle::Enable(Component& component) {
  component.running = true;
  runningIsStale = true;
  // A component switched off and on before its start step is queued twice; `started` makes
  // RunStartSteps skip the second entry.
  if (!component.started) unstarted.emplace_back(&component);
  Guard(component, [&] { component.WhenEnabled(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.running) return;
  component.running = false;
  runningIsStale = true;
  Guard(component, [&] { component.WhenDisabled(); });
}

void Lifecycle::RunStartSteps() {
  // Start steps may enable further components, which land in the emptied queue and start in the
  // next round. One switched off while waiting is passed over, and its next Enable queues it
  // again.
  while (!unstarted.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (component) batch.push_back(component.Get());
    }
    SortByScriptOrder(batch);
    for (Component* component : batch) {
      if (!component->running || component->started) continue;
      component->started = true;
      Guard(*component, [&] { component->WhenStarted(); });
    }
  }
}

std::vector<Component*> Lifecycle::Running() {
  if (std::exchange(runningIsStale, false)) {
    running.clear();
    for (const auto& root : roots) CollectRunning(*root, running);
    SortByScriptOrder(running);
  }
  // Returned as a copy, so a step that causes a rebuild does not disturb the caller's walk.
  return running;
}

void Lifecycle::DestroyDoomed() {
  while (!doomed.empty()) {
    std::vector<std::shared_ptr<Entity>> entities;
    for (const AnyRef& ref : std::exchange(doomed, {})) {
      // Leaves out what an earlier round destroyed. The shares gathered here keep the rest in
      // memory until Destroy is through.
      if (ref) entities.push_back(ref.Live()->shared_from_this());
    }
    Destroy(entities);
  }
}

void Lifecycle::Destroy(const std::vector<std::shared_ptr<Entity>>& entities) {
  // Looked up again for each pass, since a step may add to what is being destroyed.
  const auto forEachComponent = [&](auto step) {
    for (const auto& entity : entities) {
      if (auto* object = dynamic_cast<SceneObject*>(entity.get())) {
        for (const auto& component : object->AllInTree<Component>()) step(*component);
      } else {
        step(static_cast<Component&>(*entity));
      }
    }
  };

  forEachComponent([&](Component& component) { Disable(component); });
  forEachComponent([&](Component& component) {
    // An object doomed along with its parent is visited twice, but its destroy step runs once;
    // what was never created gets none.
    if (!std::exchange(component.created, false)) return;
    Guard(component, [&] { component.WhenDestroyed(); });
  });
  forEachComponent([&](Component& component) {
    routines.StopAll(component);
    component.running = false;
    component.destroyed = true;
  });
  routines.Sweep();
  runningIsStale = true;

  for (const auto& entity : entities) {
    if (auto* object = dynamic_cast<SceneObject*>(entity.get())) {
      for (const auto& below : object->Descendants()) below->destroyed = true;
      object->destroyed = true;
      Unlink(*object);
    } else {
      auto& component = static_cast<Component&>(*entity);
      if (component.object) Release(component.object->components, component);
    }
  }
}

}  // namespace engine
