#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/list.h"
#include "engine/base/random.h"
#include "engine/scene/ref.h"

namespace engine {

class FileSystem;
class Lifecycle;
class Preferences;
class Registry;
class SceneLibrary;
class SceneObject;
class Scheduler;
class Tweens;

/// A moment on the calendar.
struct DateTime {
  std::int64_t unixSeconds = 0;
  /// What to add to it for the local time.
  int utcOffsetSeconds = 0;
};

/// Everything from outside that a World runs on. The same host, frames and taps give the same game.
struct Host {
  const Registry& classes;
  SceneLibrary& library;
  FileSystem& files;
  /// Where saves and preferences go.
  std::string dataFolder;
  std::function<DateTime()> calendar;
  std::uint64_t seed = 0;
};

/// One run of the app: the current scene and what is kept across scenes. There is one at a time;
/// when it ends, every Static goes back to its start.
class World {
 public:
  explicit World(Host host);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static bool Exists();

  /// One frame: start steps, physics steps, frame steps, tweens, routines, the end-of-frame
  /// routines, destruction, a requested scene, and the start steps of whatever is new.
  void Step(float seconds);
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  /// Tells everyone and saves the preferences. Ending without it is what a crash looks like.
  void Quit();

  /// Replaces the scene at the end of the frame. One that cannot be built is logged as an error,
  /// and the current one stays.
  void LoadScene(std::string name) { requestedScene = std::move(name); }
  void LoadScene(int buildIndex);
  const std::string& SceneName() const { return sceneName; }

  std::span<const std::shared_ptr<SceneObject>> Roots() const;
  Ref<SceneObject> AddRoot(std::string name);
  Ref<SceneObject> Adopt(std::shared_ptr<SceneObject> detached);
  /// The object becomes a root, if it was not, and no scene change destroys it.
  void KeepAcrossLoads(SceneObject& object);

  /// Active objects only; of those with the name, the one nearest a root. Need faults on none.
  Ref<SceneObject> Find(std::string_view name) const;
  Ref<SceneObject> Need(std::string_view name) const;
  List<Ref<SceneObject>> Tagged(std::string_view tag) const;

  /// An object that ships with the app, outside any scene, to make copies of.
  Ref<SceneObject> Resource(std::string_view name);
  std::optional<std::string> TextResource(std::string_view name) const;

  Clock& Time() { return clock; }
  DateTime Now() const { return host.calendar(); }
  Random& Dice() { return dice; }
  FileSystem& Files() const { return host.files; }
  const std::string& DataFolder() const { return host.dataFolder; }
  const Registry& Classes() const { return host.classes; }
  SceneLibrary& Library() const { return host.library; }
  Preferences& Prefs() const;
  Tweens& AllTweens() const;
  Scheduler& Routines() const;
  Lifecycle& Life() const;

 private:
  struct Systems;

  template <class Callback>
  void ForEachRunning(Callback step);
  void RunPhysicsSteps();
  void ReplaceScene(const std::string& name);

  Host host;
  Clock clock;
  Random dice;
  std::unique_ptr<Systems> systems;
  std::string sceneName;
  std::optional<std::string> requestedScene;
  double physicsTime = 0;
};

World& TheWorld();

}  // namespace engine
