#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneObject;

/// What is behind a Sequence. It moves from one start or end of a step to the next, so a long
/// frame gives the same values and callbacks, in the same order, as many short ones.
class Timeline {
 public:
  explicit Timeline(Entity& owner) : owner(&owner) {}

  void Append(Tween tween);
  void Join(Tween tween);
  void AppendWait(float seconds);
  void AppendCallback(std::function<void()> callback);
  void PrependWait(float seconds);
  double Length() const { return length; }
  const AnyRef& Owner() const { return owner; }

  /// Discards or pauses it if its owner or its tie says so.
  void FollowOwners();
  void Advance(double seconds);
  void Rewind();
  void ShowStart();
  void ShowPresent();
  void Finish();
  void Discard();
  /// Lets go of what the steps captured, which may include a handle to this.
  void ReleaseSteps();

  int loops = 1;
  Loop loop = Loop::Restart;
  std::function<void()> onComplete;
  std::optional<Ref<SceneObject>> tie;
  bool pausesWithTie = false;
  bool realTime = false;
  bool playing = true;
  bool discarded = false;

 private:
  struct Step {
    double start;
    double length = 0;
    std::optional<Tween> tween;
    std::function<void()> callback;
  };

  void RequireUnbegun() const;
  bool Backwards() const { return loop == Loop::Yoyo && pass % 2 == 1; }
  double StartInPass(const Step& step) const;
  void BeginPass();
  /// False if a callback on the way paused, rewound or killed the sequence.
  bool PlayPassTo(double time);
  bool ShowRunning();
  bool Call(const std::function<void()>& callback);
  void RestoreStartValues();

  AnyRef owner;
  std::vector<Step> steps;
  double length = 0;
  double lastStart = 0;

  bool begun = false;
  long long pass = 0;
  double position = 0;
  /// This pass's steps by their start, how many of those have started, and which have yet to end.
  std::vector<Step*> order;
  std::size_t started = 0;
  std::vector<Step*> running;
  int rewinds = 0;
};

}  // namespace engine
