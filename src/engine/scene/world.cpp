/*
 * Runs the game frame by frame through one global World, which owns the preferences, tweens,
 * routines and object lifecycle. Step advances the clock and then drives these in a fixed order,
 * with component callbacks going through Guard. Destroying doomed objects and changing the scene
 * wait until the frame's callbacks, tweens and routines have run. Lookups walk the active objects
 * down from the roots, while resources sit in a cache of their own.
 */
#include "engine/scene/world.h"

#include <map>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

constexpr double kPhysicsStepSeconds = 0.02;

World* current = nullptr;

/// Visits the active objects, level by level, until `visit` returns false.
template <class Visit>
void VisitActive(std::span<const std::shared_ptr<SceneObject>> roots, Visit visit) {
  std::vector levels{roots};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The span is copied because the push_back below may move the contents of `levels`. With roots
    // A and B, and C under A, the order is A, B, C.
    for (const auto siblings = levels[i]; const auto& object : siblings) {
      // Skipping an inactive object also leaves out everything below it, since its children are
      // never queued.
      if (!object->IsActive()) continue;
      if (!visit(*object)) return;
      levels.push_back(object->OwnedChildren());
    }
  }
}

}  // namespace

struct World::Systems {
  Systems(const Host& host, const Clock& clock)
      : preferences(host.files, host.dataFolder + "/preferences.json"),
        routines(clock),
        lifecycle(host.classes, routines) {}

  Preferences preferences;
  Tweens tweens;
  // Must stay declared before `lifecycle`, which is constructed from it.
  Scheduler routines;
  Lifecycle lifecycle;
  std::map<std::string, std::shared_ptr<SceneObject>, std::less<>> resources;
};

World& TheWorld() {
  if (!current) throw std::logic_error("there is no World");
  return *current;
}

World::World(Host given) : host(std::move(given)), dice(host.seed) {
  if (current) throw std::logic_error("there is a World already");
  systems = std::make_unique<Systems>(host, clock);
  // Set last, so that a constructor that throws leaves no World registered.
  current = this;
}

World::~World() {
  // Repeats until no root is left, which covers roots added while others were being destroyed.
  while (!Roots().empty()) {
    for (const auto& root : Roots()) root->Destroy();
    Life().DestroyDoomed();
  }
  AllTweens().KillAll();
  systems->resources.clear();
  ResetStatics();
  systems.reset();
  // Cleared last, so that TheWorld() still answers during the teardown above.
  current = nullptr;
}

bool World::Exists() { return current != nullptr; }

template <class Callback>
void World::ForEachRunning(Callback step) {
  for (Component* component : Life().Running()) {
    // An earlier callback in this pass may have stopped the component, so it is asked again just
    // before its turn.
    if (component->running) Guard(*component, [&] { step(*component); });
  }
}

void World::Step(float seconds) {
  clock.Advance(seconds);
  Life().RunStartSteps();
  RunPhysicsSteps();
  ForEachRunning([](Component& component) {
    if (component.started) component.EachFrame();
  });
  AllTweens().Advance(clock);
  Routines().Resume(Scheduler::Moment::Frame);
  Routines().Resume(Scheduler::Moment::EndOfFrame);
  Routines().Sweep();

  Life().DestroyDoomed();
  // The request is emptied before it is acted on, so a LoadScene made while the new scene is being
  // set up is kept for the next Step.
  if (const auto requested = std::exchange(requestedScene, {})) ReplaceScene(*requested);
  Life().RunStartSteps();
}

void World::RunPhysicsSteps() {
  // Catches up in fixed steps and carries the remainder over. If the clock goes from 0 to 0.05,
  // steps run for 0.02 and 0.04; at 0.10, three more run. `kInstant` keeps rounding from delaying
  // a step that is due.
  while (physicsTime + kPhysicsStepSeconds <= clock.time + kInstant) {
    physicsTime += kPhysicsStepSeconds;
    Routines().Resume(Scheduler::Moment::PhysicsStep);
  }
}

void World::SetFocused(bool focused) {
  ForEachRunning([&](Component& component) { component.WhenFocusChanges(focused); });
}

void World::SetPaused(bool paused) {
  ForEachRunning([&](Component& component) { component.WhenPauseChanges(paused); });
  // Comes after the callbacks, so that what they store is written too.
  if (paused) Prefs().Flush();
}

void World::Quit() {
  ForEachRunning([](Component& component) { component.WhenQuitting(); });
  Prefs().Flush();
}

// The index is resolved at once, against the current scene's name; only the resulting name waits
// for the end of the frame.
void World::LoadScene(int buildIndex) { LoadScene(Library().SceneAt(buildIndex, sceneName)); }

void World::ReplaceScene(const std::string& name) {
  std::vector<std::shared_ptr<SceneObject>> next;
  try {
    // Built before anything is destroyed, so that a failure leaves the current scene whole.
    next = Library().BuildScene(name);
  } catch (const std::exception& error) {
    LogError("cannot load the scene {}: {}", name, error.what());
    return;
  }

  for (const auto& root : Roots()) {
    if (!root->keptAcrossLoads) root->Destroy();
  }
  // The old objects go before the new roots are added, so the two scenes do not overlap.
  Life().DestroyDoomed();

  sceneName = name;
  Life().AddRoots(next);
  // Reaches the running components of kept objects as well as those of the new scene.
  ForEachRunning([&](Component& component) { component.WhenSceneLoaded(name); });
  // A scene's twin of a kept object destroys itself on creation, and must not get to start.
  Life().DestroyDoomed();
}

std::span<const std::shared_ptr<SceneObject>> World::Roots() const { return Life().Roots(); }

Ref<SceneObject> World::AddRoot(std::string name) {
  return Adopt(SceneObject::Detached(std::move(name)));
}

Ref<SceneObject> World::Adopt(std::shared_ptr<SceneObject> detached) {
  Life().AddRoots({detached});
  return detached.get();
}

void World::KeepAcrossLoads(SceneObject& object) {
  object.keptAcrossLoads = true;
  if (!object.parent) return;
  // ReplaceScene looks at the flag on roots only, so a child has to become one. This pointer keeps
  // it alive between leaving its parent and being adopted.
  auto held = std::static_pointer_cast<SceneObject>(object.shared_from_this());
  Lifecycle::Unlink(object);
  Adopt(std::move(held));
}

Ref<SceneObject> World::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  VisitActive(Roots(), [&](SceneObject& object) {
    // The first match ends the walk; on the same level, the earlier sibling wins.
    if (object.name == name) found = &object;
    return !found;
  });
  return found;
}

Ref<SceneObject> World::Need(std::string_view name) const {
  auto found = Find(name);
  if (!found) throw Fault(fmt::format("the scene has no active object \"{}\"", name));
  return found;
}

List<Ref<SceneObject>> World::Tagged(std::string_view tag) const {
  List<Ref<SceneObject>> found;
  VisitActive(Roots(), [&](SceneObject& object) {
    if (object.tag == tag) found.push_back(&object);
    return true;
  });
  return found;
}

Ref<SceneObject> World::Resource(std::string_view name) {
  auto& resources = systems->resources;
  auto found = resources.find(name);
  if (found == resources.end()) {
    // Built on first use and shared by later calls. It is not added to the roots, so Find and
    // Tagged do not see it. If building throws, nothing is cached and the next call tries again.
    found = resources.emplace(name, Library().BuildResource(name)).first;
  }
  return found->second.get();
}

std::optional<std::string> World::TextResource(std::string_view name) const {
  return Library().TextResource(name, sceneName);
}

Preferences& World::Prefs() const { return systems->preferences; }
Tweens& World::AllTweens() const { return systems->tweens; }
Scheduler& World::Routines() const { return systems->routines; }
Lifecycle& World::Life() const { return systems->lifecycle; }

}  // namespace engine
