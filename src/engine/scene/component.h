#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"

namespace engine {

class Fields;

/// What is wrong with a component as a scene has set it up, a sentence each.
using Complaints = std::vector<std::string>;

/// One behaviour of a scene object.
class Component : public Entity {
 public:
  SceneObject& Object() const { return *object; }
  std::string Path() const override;
  /// The name it is registered under: "Door", "Chapel.Bell".
  const std::string& ClassName() const;

  /// Its own switch. It runs while that is on and its object is active.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  bool IsRunning() const { return running; }

  /// Lists the fields that a scene sets and a copy takes over. Call the base's first.
  virtual void Describe(Fields&) {}
  /// The packer calls this once the whole scene is filled in. There is no World then.
  virtual void Validate(Complaints&) const {}

  /// Runs the routine up to its first wait. It ends when the object is deactivated or this
  /// component is destroyed; on an inactive object it does not start.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

  /// An empty sequence that starts with the next frame and ends with this component at the latest.
  Sequence NewSequence();
  /// A sequence of this one tween.
  Sequence Animate(Tween tween);
  /// A delayed call, in unscaled time.
  Sequence CallAfter(float realSeconds, std::function<void()> callback);

 protected:
  /// Once, when its object first becomes active, even if the component is switched off.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  /// Once, before its first frame and after everything activated with it has been enabled.
  virtual void WhenStarted() {}
  virtual void EachFrame() {}
  virtual void WhenDisabled() {}
  /// Only if it was ever created.
  virtual void WhenDestroyed() {}

  virtual void WhenFocusChanges(bool /*focused*/) {}
  virtual void WhenPauseChanges(bool /*paused*/) {}
  virtual void WhenQuitting() {}
  /// After the new scene's creation and enable steps, before its start steps.
  virtual void WhenSceneLoaded(const std::string& /*sceneName*/) {}

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class World;

  Ref<SceneObject> object;
  int scriptOrder = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
};

}  // namespace engine
