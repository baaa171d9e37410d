#pragma once

#include <functional>
#include <memory>

#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneObject;
class Timeline;

/// Tweens, waits and callbacks along one timeline; Component::NewSequence makes one. This is a
/// handle: copies mean the same sequence, and it runs on whether or not one is kept.
///
/// A sequence that has ended or been killed is discarded. It still tests true, and like an empty
/// handle it ignores whatever it is asked to do.
class Sequence {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  explicit operator bool() const { return timeline != nullptr; }

  /// Starts when everything added so far has ended.
  Sequence& Then(Tween tween);
  /// Starts together with the step before it, be that a tween, a wait or a callback.
  Sequence& With(Tween tween);
  Sequence& Wait(float seconds);
  Sequence& Do(std::function<void()> callback);
  /// Sets off a sound or a particle system.
  template <class T>
  Sequence& Play(const Ref<T>& source) {
    return Do([source] { source->Play(); });
  }
  template <class T>
  Sequence& Stop(const Ref<T>& source) {
    return Do([source] { source->Stop(); });
  }
  /// Sets a tween going by itself at that moment. The sequence neither waits for it nor rewinds it.
  Sequence& Launch(Tween tween);
  /// A wait ahead of everything added so far.
  Sequence& PrependWait(float seconds);

  Sequence& Repeat(int times, Loop kind = Loop::Restart);
  Sequence& RepeatForever(Loop kind = Loop::Restart) { return Repeat(kForever, kind); }
  /// After the last repeat. Replaces an earlier callback.
  Sequence& OnComplete(std::function<void()> callback);
  /// Ignores the time scale.
  Sequence& InRealTime();
  /// Ends when that object is destroyed, if its owner has not been by then.
  Sequence& TieTo(const Ref<SceneObject>& object);
  /// The same, and it is paused when the object is deactivated.
  Sequence& TieToActive(const Ref<SceneObject>& object);

  Sequence& Pause();
  /// Plays on from where it stands.
  Sequence& Resume();
  /// Puts the start values back, without callbacks, and pauses.
  void Rewind();
  void Restart();
  /// A look at the start values and back again. Its time stands still and no callback is made.
  void ShowStart();
  void ShowPresent();
  /// Jumps to the end of the last repeat, with every callback on the way. Not for endless ones.
  void Finish();
  /// Stops where it is.
  void Kill();

  bool IsPlaying() const;
  bool IsDiscarded() const;
  /// Of one pass.
  float Duration() const;

 private:
  template <class Change>
  Sequence& IfLive(Change change);

  std::shared_ptr<Timeline> timeline;
};

}  // namespace engine
